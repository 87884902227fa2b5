# SPDX-License-Identifier: MIT
# scrollpane under the monkey (monkey.sh), then: it still runs and a drag
# with the left button still pans the canvas.
source "$(dirname "$0")/../../scripts/window-steps.sh"
source "$(dirname "$0")/monkey.sh"

e2e_start "$SCROLLPANE"
monkey_run

# drag DX DY: a left-button drag from the middle of the canvas, in steps of
# two pixels, so that each step stays inside the bars' ranges.
drag() {
  local x=200 y=150 i
  local steps=("mousemove --window $E2E_WID $x $y" "mousedown 1")
  for ((i = 1; i <= 20; ++i)); do
    steps+=("mousemove --window $E2E_WID $((x + i * $1 / 20)) $((y + i * $2 / 20))" "sleep 0.02")
  done
  steps+=("mouseup 1")
  printf '%s\n' "${steps[@]}" | xdotool -
  e2e_settle
}
start=$(e2e_shot after_monkey)
drag -40 -40
monkey_quiet
pulled=$(e2e_shot pulled)
drag 40 40
monkey_quiet
pushed=$(e2e_shot pushed)
# At an end of a range a drag towards it moves nothing, but one of two
# opposite drags always pans.
if monkey_same "$start" "$pulled" && monkey_same "$pulled" "$pushed"; then
  e2e_fail "a drag no longer pans the canvas (seed $MONKEY_SEED)"
fi
e2e_alive
e2e_close
echo "scrollpane monkey passed (seed $MONKEY_SEED)"
