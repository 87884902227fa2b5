# SPDX-License-Identifier: MIT
# カレンダー in a real window: its grid in colour with today framed, a click
# on "＋" steps the month, a click on a day frames it, and covering and
# uncovering or minimising and restoring the window brings September 2004 back.
# Keys on the grid move the frame and step the month, and so does the wheel.
source "$(dirname "$0")/../../scripts/window-steps.sh"

e2e_start "$CALENDAR"
first=$(e2e_shot start)

# Grid cells of the fixed layout in pixels: the picture's inner corner is at
# (2, 18); a cell is 29.125 x 20.125 pixels; a day's text begins at the centre.
cell_x() { echo $(( 2 + ($1 * 29125 + 14562) / 1000 )); }
cell_y() { echo $(( 18 + ($1 * 20125 + 10062) / 1000 )); }

# ink COL ROW FILE: the darkest colour inside the cell's text, as RRGGBB.
ink() {
  local x y
  x=$(cell_x "$1"); y=$(cell_y "$2")
  local best="" min=999 c sum
  for c in $(convert "$3" -crop "16x12+$x+$y" -colorspace sRGB -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | tr -d '#'); do
    sum=$(( 0x${c:0:2} + 0x${c:2:2} + 0x${c:4:2} ))
    if (( sum < min )); then min=$sum; best=$c; fi
  done
  echo "$best"
}
is_red()   { local c=$1; (( 0x${c:0:2} > 0xC0 && 0x${c:2:2} < 0x60 && 0x${c:4:2} < 0x60 )); }
is_blue()  { local c=$1; (( 0x${c:4:2} > 0xC0 && 0x${c:0:2} < 0x60 && 0x${c:2:2} < 0x60 )); }
is_black() { local c=$1; (( 0x${c:0:2} < 0x60 && 0x${c:2:2} < 0x60 && 0x${c:4:2} < 0x60 )); }

# September 2004: 日 red, 土 blue, the 1st (Wednesday) black, the 5th red, the 4th blue.
is_red "$(ink 0 0 "$first")" || e2e_fail "日 is not red"
is_blue "$(ink 6 0 "$first")" || e2e_fail "土 is not blue"
is_black "$(ink 3 1 "$first")" || e2e_fail "the 1st is not black"
is_red "$(ink 0 2 "$first")" || e2e_fail "the 5th is not red"
is_blue "$(ink 6 1 "$first")" || e2e_fail "the 4th is not blue"

# A press on the 15th (Wednesday, third week) frames it: its frame's left
# edge is drawn black a third of a digit left of the text.
e2e_click "$(( $(cell_x 3) + 6 ))" "$(( $(cell_y 3) + 5 ))"
picked=$(e2e_shot picked)
frame=$(e2e_pixel "$picked" "$(( $(cell_x 3) - 2 ))" "$(( $(cell_y 3) + 6 ))")
is_black "$frame" || e2e_fail "no frame around the 15th ($frame)"

# Keys on the focused grid move the frame as clicks do: Right to the 16th,
# End to the 30th; Page Up steps back to August with its 31st framed, Page
# Down on to September with its 1st framed.
key() { xdotool windowactivate --sync "$E2E_WID" key "$@"; e2e_settle; }
# framed COL ROW FILE: the frame's left edge shows beside the cell's text.
framed() { is_black "$(e2e_pixel "$3" "$(( $(cell_x "$1") - 2 ))" "$(( $(cell_y "$2") + 6 ))")"; }
key Right
moved=$(e2e_shot key-right)
framed 4 3 "$moved" || e2e_fail "Right did not frame the 16th"
framed 3 3 "$moved" && e2e_fail "Right left a frame on the 15th"
key End
framed 4 5 "$(e2e_shot key-end)" || e2e_fail "End did not frame the 30th"
key Page_Up
august=$(e2e_shot key-page-up)
is_red "$(ink 0 1 "$august")" || e2e_fail "Page Up did not show August (its 1st is a Sunday)"
framed 2 5 "$august" || e2e_fail "Page Up did not frame August's 31st"
key Page_Down
september=$(e2e_shot key-page-down)
is_black "$(ink 3 1 "$september")" || e2e_fail "Page Down did not show September"
framed 3 1 "$september" || e2e_fail "Page Down did not frame September's 1st"

# A wheel notch down over the grid steps on to October, one up back again.
e2e_click 100 100 5
wheeled=$(e2e_shot wheel-down)
[[ "$(ink 3 1 "$wheeled")" == FFFFFF ]] && is_black "$(ink 5 1 "$wheeled")" || e2e_fail "the wheel did not step on"
e2e_click 100 100 4
is_black "$(ink 3 1 "$(e2e_shot wheel-up)")" || e2e_fail "the wheel did not step back"

# "＋" shows October 2004: the 1st is a Friday, so column 3 of the first week is empty.
e2e_click 220 8
october=$(e2e_shot october)
[[ "$(ink 3 1 "$october")" == FFFFFF ]] || e2e_fail "the month did not step"
is_black "$(ink 5 1 "$october")" || e2e_fail "October's 1st is missing"

# Covering and uncovering repaints the window: back to September 2004.
e2e_cover_uncover
back=$(e2e_shot uncovered)
is_black "$(ink 3 1 "$back")" || e2e_fail "September 2004 did not come back"
e2e_alive

# So does minimising and restoring it after another step.
e2e_click 220 8
stepped=$(e2e_shot stepped-again)
[[ "$(ink 3 1 "$stepped")" == FFFFFF ]] || e2e_fail "the month did not step again"
e2e_minimise_restore
restored=$(e2e_shot restored)
is_black "$(ink 3 1 "$restored")" || e2e_fail "September 2004 did not come back after restoring"

# Closing the window ends the program with status 0.
e2e_close
echo "calendar e2e passed; screenshots in $E2E_OUT"
