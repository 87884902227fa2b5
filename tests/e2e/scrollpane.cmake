# SPDX-License-Identifier: MIT
# scrollpane's end-to-end tests.
mado_add_e2e(scrollpane_layout scrollpane_layout.sh)
mado_add_e2e(scrollpane_drag scrollpane_drag.sh)
mado_add_e2e(scrollpane_maximise scrollpane_maximise.sh SIZE 3840x2160)
mado_add_e2e(scrollpane_wheel scrollpane_wheel.sh)
