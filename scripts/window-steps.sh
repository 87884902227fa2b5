# SPDX-License-Identifier: MIT
# Steps of driving a real program on a display, shared by the end-to-end
# tests and the screenshots: start it on the display that
# scripts/with-display provides, find its window, drive it with xdotool and
# read its pixels from screenshots.
#
# Source it from a script; every step fails the script on error.
set -euo pipefail

E2E_OUT=${E2E_OUT:-$(mktemp -d)}
mkdir -p "$E2E_OUT"
E2E_PIDS=()

e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
e2e_cleanup() { for p in "${E2E_PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; }
trap e2e_cleanup EXIT

# e2e_await_window PID SEARCH...: waits up to ten seconds, while PID runs,
# for a visible window that `xdotool search --onlyvisible SEARCH...` finds,
# and prints its id; fails when none comes.
e2e_await_window() {
  local pid=$1 wid
  shift
  for _ in $(seq 100); do
    wid=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
    if [[ -n "$wid" ]]; then echo "$wid"; return 0; fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# e2e_start PROGRAM [ARGS...]: starts PROGRAM, waits for its window and sets
# E2E_PID and E2E_WID (the program's own window, inside the frame).
e2e_start() {
  "$@" >"$E2E_OUT/stdout.log" 2>"$E2E_OUT/stderr.log" &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
  if ! E2E_WID=$(e2e_await_window "$E2E_PID" --pid "$E2E_PID"); then
    kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "no window for $1"
    e2e_fail "$1 ended before showing a window: $(cat "$E2E_OUT/stderr.log")"
  fi
  e2e_settle
}

# Waits until the program has drawn what its last input asked for.
e2e_settle() { sleep "${E2E_SETTLE:-0.4}"; }

# e2e_shot NAME: saves the window's contents as $E2E_OUT/NAME.png, prints the path.
e2e_shot() {
  local file="$E2E_OUT/$1.png"
  import -silent -window "$E2E_WID" "$file"
  echo "$file"
}

# e2e_differing A B: in how many pixels two screenshots differ (all of the
# larger one's when their sizes differ), counted by the suite's own tool.
e2e_differing() { "${MADO_PIXEL_DIFF:?the pixel counter is not set}" "$1" "$2"; }

# e2e_pixel FILE X Y: the colour at (X, Y) as RRGGBB.
e2e_pixel() {
  convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | head -n 1 | tr a-f A-F
}

# e2e_click X Y [BUTTON]: a click at (X, Y) inside the window, in pixels.
e2e_click() {
  xdotool mousemove --window "$E2E_WID" "$1" "$2" click "${3:-1}"
  e2e_settle
}

# e2e_cover_uncover: lays another window over the program's and takes it
# away again, so the window system asks the program to redraw.
e2e_cover_uncover() {
  local geometry
  geometry=$(xdotool getwindowgeometry --shell "$E2E_WID")
  local X Y WIDTH HEIGHT
  eval "$(echo "$geometry" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  xmessage -geometry "$((WIDTH + 40))x$((HEIGHT + 40))+$((X - 20))+$((Y - 20))" -timeout 1 "    " &
  local cover=$!
  sleep 0.5
  wait "$cover" 2>/dev/null || true
  e2e_settle
}

# e2e_alive: the program still runs.
e2e_alive() { kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the program has ended"; }

# e2e_close: closes the window as its title bar's close button does (a close
# request through the window manager, which needs no keyboard focus) and
# checks that the program then ends with status 0.
e2e_close() {
  wmctrl -i -c "$E2E_WID"
  local status=0
  for _ in $(seq 50); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$E2E_PID" 2>/dev/null && e2e_fail "the program did not end when its window was closed"
  wait "$E2E_PID" || status=$?
  ((status == 0)) || e2e_fail "the program ended with status $status"
}

# e2e_minimise_restore: minimises the window and brings it back.
e2e_minimise_restore() {
  xdotool windowminimize --sync "$E2E_WID"
  sleep 0.3
  xdotool windowactivate --sync "$E2E_WID" 2>/dev/null || xdotool windowmap --sync "$E2E_WID"
  e2e_settle
}
