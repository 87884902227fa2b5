# SPDX-License-Identifier: MIT
# Each of the four programs as the desktop meets it: --help and --version
# without a display, one line and status 1 with none, the window's class and
# icon, and Ctrl+W or Ctrl+Q closing the window as closing it does.
source "$(dirname "$0")/../../scripts/window-steps.sh"
export XDG_RUNTIME_DIR="$E2E_OUT/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# Icon themes are looked up in folders of the test's own, so that the icon is
# the program's own whatever the machine has installed (mado itself among it).
export HOME="$E2E_OUT/home" XDG_DATA_HOME="$E2E_OUT/home/.local/share" XDG_DATA_DIRS="$E2E_OUT/share"
mkdir -p "$XDG_DATA_HOME" "$XDG_DATA_DIRS"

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
  [[ $(xprop -id "$E2E_WID" _NET_WM_ICON) == *"Icon (128 x 128)"* ]] || e2e_fail "$id: no icon"

  xdotool windowactivate --sync "$E2E_WID" key "$key"
  for _ in $(seq 50); do
    kill -0 "$E2E_PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "$id: $key left the window open"
  wait "$E2E_PID" || e2e_fail "$id: ended with status $? after $key"
}

check org.mado.Calendar ctrl+w "$CALENDAR"
check org.mado.ScrollPane ctrl+q "$SCROLLPANE"
check org.mado.Player ctrl+w "$PLAYER"
check org.mado.ShadeBar ctrl+q "$SHADEBAR"
