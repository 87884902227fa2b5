# SPDX-License-Identifier: MIT
# shadebar under the monkey (monkey.sh), then: it still runs and shows the
# same band as before, at its starting size and after uncovering.
source "$(dirname "$0")/../../scripts/window-steps.sh"
source "$(dirname "$0")/monkey.sh"

e2e_start "$SHADEBAR"
before=$(e2e_shot before_monkey)
monkey_run
after=$(e2e_shot after_monkey)
monkey_same "$before" "$after" || e2e_fail "the band changed under the monkey (seed $MONKEY_SEED)"
e2e_cover_uncover
uncovered=$(e2e_shot uncovered)
monkey_same "$before" "$uncovered" || e2e_fail "the band did not come back after uncovering (seed $MONKEY_SEED)"
e2e_alive
e2e_close
echo "shadebar monkey passed (seed $MONKEY_SEED)"
