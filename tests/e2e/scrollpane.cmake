# scrollpane's end-to-end tests.
mado_add_e2e(scrollpane_layout scrollpane_layout.sh ENV "SCROLLPANE=$<TARGET_FILE:scrollpane>")
mado_add_e2e(scrollpane_drag scrollpane_drag.sh ENV "SCROLLPANE=$<TARGET_FILE:scrollpane>")
mado_add_e2e(scrollpane_maximise scrollpane_maximise.sh SIZE 3840x2160 ENV "SCROLLPANE=$<TARGET_FILE:scrollpane>")
mado_add_e2e(scrollpane_wheel scrollpane_wheel.sh ENV "SCROLLPANE=$<TARGET_FILE:scrollpane>")
