# SPDX-License-Identifier: MIT
# End-to-end tests shared by the four programs: how each meets the desktop.
mado_add_e2e(desktop_identity desktop_identity.sh)
mado_add_e2e(screen_reader screen_reader.sh)
