# SPDX-License-Identifier: MIT
# A monkey for the end-to-end tests: a seeded random stream of user input
# sent to the program's window with xdotool — clicks with every button
# (wheel and side buttons too), drags that leave the window, key presses,
# resizes from 1 x 1 pixel to larger than the screen, minimise and restore,
# and covering and uncovering — in batches, one xdotool process per batch.
#
# Source it after scripts/window-steps.sh and after e2e_start; then call monkey_run. The
# stream depends only on the seed and the window's starting size, so a
# failure replays with the seed it prints:
#
#   MONKEY_SEED=1234 MONKEY_EVENTS=10000 ctest --test-dir build/debug -R monkey
#
# CI runs 1 000 events per program; 10 000 is the long run.
#
# Pointer events land inside the window's inner area, and drags move anywhere on the screen with the button held (the
# program holds the pointer then), so that no click reaches the window
# manager's desktop menu or the frame's close button. Keys are plain or
# with Shift or Ctrl, never with Alt or the logo key: Alt+F4 and the window
# manager's other chords would close or move the window, which is not what
# this tests. Escape is among the keys; it closes message boxes only.

MONKEY_SEED=${MONKEY_SEED:-$(( $(date +%s%N) % 1000000 ))}
MONKEY_EVENTS=${MONKEY_EVENTS:-1000}
MONKEY_BATCH=${MONKEY_BATCH:-100}
RANDOM=$MONKEY_SEED
MONKEY_REPLAY="MONKEY_SEED=$MONKEY_SEED MONKEY_EVENTS=$MONKEY_EVENTS"

monkey_keys=(a z 0 9 space Return Tab shift+Tab BackSpace Delete Escape Left Right Up Down Home End
             Prior Next Insert F1 F2 F5 F10 plus minus ctrl+a ctrl+c ctrl+v ctrl+z shift+a Menu)

# The size of the window's inner area at the start, and of the screen.
monkey_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$E2E_WID" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  MONKEY_W=$WIDTH MONKEY_H=$HEIGHT
  read -r MONKEY_SCREEN_W MONKEY_SCREEN_H < <(xdotool getdisplaygeometry)
}

# A window that covers the screen when mapped: started once, mapped and
# unmapped by the stream.
monkey_cover_start() {
  xmessage -title monkey-cover -buttons "" -geometry "${MONKEY_SCREEN_W}x${MONKEY_SCREEN_H}+0+0" cover >/dev/null 2>&1 &
  MONKEY_COVER_PID=$!
  E2E_PIDS+=("$MONKEY_COVER_PID")
  MONKEY_COVER=$(e2e_await_window "$MONKEY_COVER_PID" --name '^monkey-cover$') ||
    e2e_fail "the cover window did not appear"
  xdotool windowunmap "$MONKEY_COVER"
}

# Points: inside the part of the inner area that the window still covers
# after its last resize (a window is at least as large as asked for), where
# the window is now (the window manager moves it to keep it on the screen),
# or anywhere on the screen. Set in P, without a subshell, so that each draw
# moves the one random sequence on.
monkey_inside() {
  P="--window $E2E_WID $((RANDOM % (MONKEY_CUR_W < MONKEY_W ? MONKEY_CUR_W : MONKEY_W))) $((RANDOM % (MONKEY_CUR_H < MONKEY_H ? MONKEY_CUR_H : MONKEY_H)))"
}
monkey_anywhere() { P="$((RANDOM % MONKEY_SCREEN_W)) $((RANDOM % MONKEY_SCREEN_H))"; }

# One event, as xdotool script lines, from the next random numbers.
monkey_event() {
  local w=$E2E_WID choice=$((RANDOM % 100)) b k
  if ((choice < 30)); then
    b=$((1 + RANDOM % 9))
    monkey_inside
    echo "mousemove $P"
    echo "click --repeat $((1 + RANDOM % 2)) --delay 30 $b"
  elif ((choice < 45)); then
    b=$((1 + RANDOM % 3))
    monkey_inside
    echo "mousemove $P"
    echo "mousedown $b"
    for ((k = RANDOM % 4; k >= 0; --k)); do
      if ((RANDOM % 2)); then monkey_inside; else monkey_anywhere; fi
      echo "mousemove $P"
    done
    echo "mouseup $b"
  elif ((choice < 65)); then
    echo "key ${monkey_keys[RANDOM % ${#monkey_keys[@]}]}"
  elif ((choice < 80)); then
    case $((RANDOM % 6)) in
      0) MONKEY_CUR_W=1 MONKEY_CUR_H=1 ;;
      1) MONKEY_CUR_W=1 MONKEY_CUR_H=$((1 + RANDOM % 50)) ;;
      2) MONKEY_CUR_W=$((1 + RANDOM % 50)) MONKEY_CUR_H=1 ;;
      3) MONKEY_CUR_W=$((1 + RANDOM % MONKEY_SCREEN_W)) MONKEY_CUR_H=$((1 + RANDOM % MONKEY_SCREEN_H)) ;;
      4) MONKEY_CUR_W=$((MONKEY_SCREEN_W + RANDOM % 400)) MONKEY_CUR_H=$((MONKEY_SCREEN_H + RANDOM % 400)) ;;
      5) MONKEY_CUR_W=$MONKEY_W MONKEY_CUR_H=$MONKEY_H ;;
    esac
    # The window manager may move a window it resizes: the next click
    # waits for that, or it would reach the desktop.
    echo "windowsize $w $MONKEY_CUR_W $MONKEY_CUR_H"
    echo "sleep 0.1"
  elif ((choice < 87)); then
    # Restored before the next event, whose clicks would reach the desktop:
    # mapping an iconic window restores it, and the wait is for the window
    # to be viewable, not active, since a modal box of the program's takes
    # the activation for itself.
    echo "windowminimize $w"
    echo "sleep 0.0$((RANDOM % 5))"
    echo "windowmap --sync $w"
    echo "windowactivate $w"
  elif ((choice < 94)); then
    echo "windowmap $MONKEY_COVER"
    echo "windowraise $MONKEY_COVER"
    echo "sleep 0.0$((RANDOM % 5))"
    echo "windowunmap $MONKEY_COVER"
  else
    echo "windowactivate $w"
  fi
  ((RANDOM % 10)) || echo "sleep 0.0$((RANDOM % 3))"
}

# monkey_run: sends the next MONKEY_EVENTS events of the stream; after each batch the program must
# still run. Afterwards the window is back at its starting size, activated.
monkey_run() {
  echo "monkey: seed $MONKEY_SEED, $MONKEY_EVENTS events (replay: $MONKEY_REPLAY)"
  monkey_geometry
  monkey_cover_start
  MONKEY_CUR_W=$MONKEY_W MONKEY_CUR_H=$MONKEY_H
  local sent=0 n i script="$E2E_OUT/monkey-batch.xdo"
  while ((sent < MONKEY_EVENTS)); do
    n=$((MONKEY_EVENTS - sent < MONKEY_BATCH ? MONKEY_EVENTS - sent : MONKEY_BATCH))
    for ((i = 0; i < n; ++i)); do monkey_event; done >"$script"
    # A step on a window that has gone away fails the batch: the program
    # check below tells whether that matters.
    timeout 120 xdotool - <"$script" >>"$E2E_OUT/monkey-xdotool.log" 2>&1 || true
    sent=$((sent + n))
    kill -0 "$E2E_PID" 2>/dev/null ||
      e2e_fail "the program ended after $sent events (seed $MONKEY_SEED): $(tail -n 5 "$E2E_OUT/stderr.log")"
  done
  xdotool mouseup 1 mouseup 2 mouseup 3 2>/dev/null || true
  kill "$MONKEY_COVER_PID" 2>/dev/null || true
  xdotool windowactivate "$E2E_WID" 2>/dev/null || true
  sleep 0.3
  xdotool windowsize "$E2E_WID" "$MONKEY_W" "$MONKEY_H" 2>/dev/null || true
  monkey_quiet
  echo "monkey: $MONKEY_EVENTS events sent, the program runs"
}

# monkey_quiet: waits until the window has caught up with its input, that
# is until two screenshots a moment apart agree (at most ten seconds).
monkey_quiet() {
  local last="$E2E_OUT/quiet-0.png" now="$E2E_OUT/quiet-1.png"
  import -silent -window "$E2E_WID" "$last"
  for _ in $(seq 20); do
    sleep 0.5
    import -silent -window "$E2E_WID" "$now"
    monkey_same "$last" "$now" && return
    mv "$now" "$last"
  done
  e2e_fail "the window still changes ten seconds after the monkey (seed $MONKEY_SEED)"
}

# monkey_same A B: whether two screenshots have the same pixels.
monkey_same() { [[ $(e2e_differing "$1" "$2") == 0 ]]; }
