# SPDX-License-Identifier: MIT
# Each of the four programs as the desktop meets it: --help and --version
# without a display, one line and status 1 with none, the window's class and
# icon (the built-in one, or the icon theme's where it has one; also on a
# message box), and Ctrl+W or Ctrl+Q closing the window as closing it does.
source "$(dirname "$0")/../../scripts/window-steps.sh"
export XDG_RUNTIME_DIR="$E2E_OUT/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Icon themes are looked up in folders of the test's own, so that the icon is
# the program's own whatever the machine has installed (mado itself among it).
export HOME="$E2E_OUT/home" XDG_DATA_HOME="$E2E_OUT/home/.local/share" XDG_DATA_DIRS="$E2E_OUT/share"
mkdir -p "$XDG_DATA_HOME" "$XDG_DATA_DIRS"

# icon_sizes WID: the sizes of the window's icons, smallest first
# ("16x16 48x48"). The program sets its icon after its first frame, so this
# waits for it a little.
icon_sizes() {
  local sizes=""
  for _ in $(seq 50); do
    sizes=$(xprop -len 100000000 -id "$1" _NET_WM_ICON |
      sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)).*/\1x\2/p' | sort -n | tr '\n' ' ')
    [[ -n $sizes ]] && break
    sleep 0.1
  done
  echo "${sizes% }"
}

# theme_icon ID SIZE...: a plain icon of each SIZE for ID in the user's hicolor theme.
theme_icon() {
  local id=$1 size
  shift
  for size in "$@"; do
    mkdir -p "$XDG_DATA_HOME/icons/hicolor/${size}x$size/apps"
    convert -size "${size}x$size" xc:red "$XDG_DATA_HOME/icons/hicolor/${size}x$size/apps/$id.png"
  done
}

# check DESKTOP_ID CLOSE_KEY EXECUTABLE
check() {
  local id=$1 key=$2 exe=$3 out status
  for option in --help --version; do
    out=$(env -u DISPLAY "$exe" "$option" 2>&1) || e2e_fail "$id $option: status $?"
    [[ $out == *"$(basename "$exe")"* ]] || e2e_fail "$id $option does not name the program: $out"
  done
  [[ $(env -u DISPLAY "$exe" --version) == *" "[0-9]*.[0-9]*.[0-9]* ]] || e2e_fail "$id --version: no version"

  for display in unset :9999; do
    status=0
    if [[ $display == unset ]]; then
      out=$(env -u DISPLAY "$exe" 2>&1) || status=$?
    else
      out=$(DISPLAY=$display "$exe" 2>&1) || status=$?
    fi
    ((status == 1)) || e2e_fail "$id with display $display: status $status"
    [[ $(wc -l <<<"$out") == 1 && $out == "$(basename "$exe"): "* ]] || e2e_fail "$id with display $display said: $out"
  done

  e2e_start "$exe"
  [[ $(xprop -id "$E2E_WID" WM_CLASS) == "WM_CLASS(STRING) = \"$id\", \"$id\"" ]] ||
    e2e_fail "$id: $(xprop -id "$E2E_WID" WM_CLASS)"
  [[ $(icon_sizes "$E2E_WID") == 128x128 ]] || e2e_fail "$id: not the built-in icon: $(icon_sizes "$E2E_WID")"

  xdotool windowactivate --sync "$E2E_WID" key "$key"
  for _ in $(seq 50); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "$id: $key left the window open"
  wait "$E2E_PID" || e2e_fail "$id: ended with status $? after $key"

  theme_icon "$id" 16 48
  e2e_start "$exe"
  [[ $(icon_sizes "$E2E_WID") == "16x16 48x48" ]] || e2e_fail "$id: not the theme's icon: $(icon_sizes "$E2E_WID")"
  e2e_close
  rm -r "$XDG_DATA_HOME/icons"
}

check org.mado.Calendar ctrl+w "$CALENDAR"
check org.mado.ScrollPane ctrl+q "$SCROLLPANE"
check org.mado.Player ctrl+w "$PLAYER"
check org.mado.ShadeBar ctrl+q "$SHADEBAR"

# A message box opened later carries the icon too: 音楽 with a pio.mid that
# is no MIDI file reports the failed open in one.
source "$(dirname "$0")/player_lib.sh"
export MADO_AUDIO_DRIVER=file MADO_AUDIO_FILE="$E2E_OUT/out.wav"
install_copy "$E2E_OUT/player"
echo "no tune" >"$E2E_OUT/player/bin/pio.mid"
e2e_start "$E2E_OUT/player/bin/音楽"
e2e_click "$play_x" "$play_y"
box=""
for _ in $(seq 50); do
  box=$(box_windows | head -n 1)
  [[ -n $box ]] && break
  sleep 0.1
done
[[ -n $box ]] || e2e_fail "no message box for a broken pio.mid"
[[ $(icon_sizes "$box") == 128x128 ]] || e2e_fail "the message box has not the program's icon: $(icon_sizes "$box")"
