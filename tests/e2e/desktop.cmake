# SPDX-License-Identifier: MIT
# End-to-end tests shared by the four programs: how each meets the desktop.
set(_programs "CALENDAR=$<TARGET_FILE:calendar>" "SCROLLPANE=$<TARGET_FILE:scrollpane>"
  "PLAYER=$<TARGET_FILE:player>" "SHADEBAR=$<TARGET_FILE:shadebar>")
mado_add_e2e(desktop_identity desktop_identity.sh ENV ${_programs})
mado_add_e2e(screen_reader screen_reader.sh ENV ${_programs})
