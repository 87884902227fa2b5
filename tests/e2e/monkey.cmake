# SPDX-License-Identifier: MIT
# The monkey runs (monkey.sh): 1 000 random events per program unless
# MONKEY_EVENTS says otherwise; MONKEY_SEED replays a run. The long run:
#   MONKEY_EVENTS=10000 ctest --test-dir build/debug -L monkey --output-on-failure
foreach(monkey calendar scrollpane player shadebar)
  mado_add_e2e(${monkey}_monkey ${monkey}_monkey.sh)
  set_property(TEST e2e_${monkey}_monkey APPEND PROPERTY LABELS monkey)
  # Room for the long runs of MONKEY_EVENTS=10000; CI's 1 000 events take well under a minute.
  set_property(TEST e2e_${monkey}_monkey PROPERTY TIMEOUT 3600)
endforeach()
