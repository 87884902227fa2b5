# SPDX-License-Identifier: MIT
# End-to-end tests shared by the four programs: how each meets the desktop.
mado_add_e2e(desktop_identity desktop_identity.sh)
mado_add_e2e(screen_reader screen_reader.sh)
if(MADO_SANITIZE)
  # Each program here closes right after its window opens, which can end it
  # while Qt's D-Bus thread still holds its connection's messages: the slow
  # unwinder gives the leak check the whole stack, through Qt's libraries
  # that keep no frame pointers, so that scripts/lsan.supp can tell whose
  # leftovers they are.
  set_tests_properties(e2e_desktop_identity PROPERTIES
    ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::fast_unwind_on_malloc=0")
endif()
