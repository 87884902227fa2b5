# SPDX-License-Identifier: MIT
# What a screen reader hears of each program: the accessible tree that a
# real AT-SPI client (pyatspi) reads on a private session and accessibility
# bus. Each tree is kept as $E2E_OUT/<program>.tree.
source "$(dirname "$0")/../../scripts/window-steps.sh"
if [[ -z ${SCREEN_READER_BUS:-} ]]; then
  SCREEN_READER_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
export XDG_RUNTIME_DIR="$E2E_OUT/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
/usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$E2E_OUT/bus.log" &
E2E_PIDS+=($!)
# A screen reader announces itself on the bus, as one does on a desktop;
# the programs take that as the sign to describe themselves.
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null 2>&1 && break
  sleep 0.1
done

here=$(dirname "$0")
# key KEY...: types the keys into the program's window.
key() { xdotool windowactivate --sync "$E2E_WID" key "$@"; e2e_settle; }
# read_tree NAME: the tree of the running program, saved as NAME.tree.
read_tree() {
  /usr/bin/python3 "$here/read_tree.py" "$E2E_PID" >"$E2E_OUT/$1.tree" || e2e_fail "$1: no tree"
  cat "$E2E_OUT/$1.tree"
}
# expect NAME TREE LINE...: each LINE is a line of TREE, leading spaces aside.
expect() {
  local name=$1 tree=$2 want
  shift 2
  for want in "$@"; do
    grep -qxF -- "$want" <(sed 's/^ *//' <<<"$tree") || e2e_fail "$name: no line '$want' in:
$tree"
  done
}

e2e_start "$CALENDAR"
tree=$(read_tree calendar)
expect calendar "$tree" "frame 'Form1'" "push button '－' [前の月]" "push button '＋' [次の月]" "label '2004年9月'" \
  "table '2004年9月' {focused}"
# The grid is a table: the weekdays head its columns, then come its cells
# row by row, the days of September 2004 named by their dates and the places
# before the 1st and after the 30th empty. Today's day is framed when
# September has it; on the 31st the frame stays where the form was laid
# out, around the 13th.
want="日 月 火 水 木 金 土 - - - $(printf '2004年9月%d日 ' $(seq 30))- - "
got=$(sed -n "s/^      \(table column header\|table cell\) '\(.*\)'.*/\2/p" <<<"$tree" | sed 's/^$/-/' | tr '\n' ' ')
[[ $got == "$want" ]] || e2e_fail "calendar: the table reads '$got'"
today=$(date +%-d)
framed_day=$today
((today <= 30)) || framed_day=13
selected=$(sed -n "s/^      table cell '\(.*\)' {selected}$/\1/p" <<<"$tree")
[[ $selected == "2004年9月${framed_day}日" ]] || e2e_fail "calendar: '$selected' is framed on day $today, not $framed_day"
# A screen reader's press on a day frames it, as a click does.
/usr/bin/python3 "$here/read_tree.py" "$E2E_PID" --press "2004年9月20日" >"$E2E_OUT/calendar-pressed.tree" ||
  e2e_fail "calendar: could not press the 20th"
expect calendar "$(cat "$E2E_OUT/calendar-pressed.tree")" "table cell '2004年9月20日' {selected}"
# Space falls on the grid and steps no month; Tab passes the label and
# reaches "－", then "＋", whose Space steps a month on.
key space
expect calendar "$(read_tree calendar-space)" "label '2004年9月'" "table '2004年9月' {focused}"
key Tab
expect calendar "$(read_tree calendar-tab)" "push button '－' {focused} [前の月]"
key Tab space
expect calendar "$(read_tree calendar-next)" "push button '＋' {focused} [次の月]" "label '2004年10月'" \
  "table cell '2004年10月1日' {selected}"
key Tab
expect calendar "$(read_tree calendar-round)" "table '2004年10月' {focused}"
kill "$E2E_PID"

e2e_start "$SCROLLPANE"
expect scrollpane "$(read_tree scrollpane)" "frame 'Form1'" "scroll bar '縦' {focused} =0" "scroll bar '横' =0" \
  "image '線と四角の図'"
# A wheel notch over the canvas moves the vertical bar by 510 twips.
xdotool mousemove --window "$E2E_WID" 300 250 click 5
e2e_settle
expect scrollpane "$(read_tree scrollpane-wheeled)" "scroll bar '縦' {focused} =510"
# Keys move the focused bar: End to its far end, then Tab and Right.
key End Tab Right
expect scrollpane "$(read_tree scrollpane-keys)" "scroll bar '縦' =2710" "scroll bar '横' {focused} =80"
kill "$E2E_PID"

e2e_start "$PLAYER"
expect player "$(read_tree player)" "frame '音楽を流す'"
kill "$E2E_PID"

e2e_start "$SHADEBAR"
expect shadebar "$(read_tree shadebar)" "frame 'Form1'" "image '紫から緑へのグラデーション'"
kill "$E2E_PID"
