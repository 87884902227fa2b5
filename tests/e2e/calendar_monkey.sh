# SPDX-License-Identifier: MIT
# カレンダー under the monkey (monkey.sh), then: it still runs, still steps
# months with "＋" and "－", and uncovering still brings back the month it
# showed at the start.
source "$(dirname "$0")/../../scripts/window-steps.sh"
source "$(dirname "$0")/monkey.sh"

# "＋" and "－", at the buttons' centres in pixels, and the 15th of
# September 2004.
plus() { e2e_click 220 8; }
minus() { e2e_click 24 8; }
pick_15th() { e2e_click 109 93; }
# A repaint frames today, but on the 31st it frames no day and the frame
# stays where it was: then the month is shown with the 15th picked.
last_day=$(( $(date +%-d) == 31 ))

e2e_start "$CALENDAR"
((last_day)) && pick_15th
first=$(e2e_shot first)
monkey_run

# Each shot waits for the window to catch up with the click before it: on a
# loaded machine a button's shading may lag behind the pointer leaving it.
start=$(e2e_shot after_monkey)
plus
monkey_quiet
ahead=$(e2e_shot ahead)
monkey_same "$start" "$ahead" && e2e_fail "＋ changed nothing after the monkey (seed $MONKEY_SEED)"
minus
monkey_quiet
back=$(e2e_shot back)
monkey_same "$ahead" "$back" && e2e_fail "－ changed nothing after the monkey (seed $MONKEY_SEED)"
plus
monkey_quiet
again=$(e2e_shot ahead_again)
monkey_same "$ahead" "$again" || e2e_fail "＋ then － then ＋ did not show the same month (seed $MONKEY_SEED)"
e2e_cover_uncover
((last_day)) && pick_15th
uncovered=$(e2e_shot uncovered)
# The grid only, inside the picture's frame: the focus of the buttons and of
# the picture may differ.
grid() { convert "$1" -crop +0+18 +repage -shave 2x2 "$1.grid.png"; echo "$1.grid.png"; }
monkey_same "$(grid "$first")" "$(grid "$uncovered")" ||
  e2e_fail "uncovering did not bring back the first month (seed $MONKEY_SEED)"
e2e_alive
e2e_close
echo "calendar monkey passed (seed $MONKEY_SEED)"
