# SPDX-License-Identifier: MIT
# scrollpane in a real window: at its design size both bars show along the
# client area's right and bottom edges and the canvas shows its diagonal line
# and its box; resizing the window moves the bars to the new edges, and a
# window larger than the canvas hides them.
source "$(dirname "$0")/../../scripts/window-steps.sh"

# Pixels of the window's inner area. The canvas's inner corner lies 2 pixels
# in from the picture's outer corner (its frame), so canvas pixel (x, y) is
# at (x + 2, y + 2); 15 twips make a pixel.
canvas_yellow=FFFFC0
ink=565656

shows() { [[ $(e2e_pixel "$1" "$2" "$3") == "$4" ]] || e2e_fail "$1 at ($2, $3): $(e2e_pixel "$1" "$2" "$3"), not $4 ($5)"; }
covers() { [[ $(e2e_pixel "$1" "$2" "$3") != "$canvas_yellow" ]] || e2e_fail "$1 at ($2, $3): the canvas, not $4"; }

e2e_start "$SCROLLPANE"

# 599 x 504: the horizontal bar 18 pixels high at the bottom, the vertical
# bar 17 pixels wide at the right, ending where the horizontal bar begins.
shot=$(e2e_shot design)
[[ $(identify -format %wx%h "$shot") == 599x504 ]] || e2e_fail "the window is not 599 x 504"
covers "$shot" 300 495 "the horizontal bar"
covers "$shot" 590 300 "the vertical bar"
shows "$shot" 300 480 "$canvas_yellow" "the canvas above the horizontal bar"
shows "$shot" 575 300 "$canvas_yellow" "the canvas left of the vertical bar"
shows "$shot" 102 102 "$ink" "the diagonal line"
shows "$shot" 402 402 "$ink" "the diagonal line"
shows "$shot" 152 202 "$ink" "the box's top edge"
shows "$shot" 152 335 "$ink" "the box's bottom edge"
shows "$shot" 152 260 "$canvas_yellow" "inside the box"

# 500 x 400: the bars follow the edges.
xdotool windowsize "$E2E_WID" 500 400
e2e_settle
shot=$(e2e_shot smaller)
covers "$shot" 300 391 "the horizontal bar"
covers "$shot" 491 200 "the vertical bar"
shows "$shot" 300 378 "$canvas_yellow" "the canvas above the horizontal bar"
shows "$shot" 478 200 "$canvas_yellow" "the canvas left of the vertical bar"

# 800 x 800 is more than the canvas's 667 pixels both ways: no bars, the
# form's own background beyond the canvas.
xdotool windowsize "$E2E_WID" 800 800
e2e_settle
shot=$(e2e_shot larger)
background=$(e2e_pixel "$shot" 730 730)
[[ $background != "$canvas_yellow" ]] || e2e_fail "the canvas reaches (730, 730)"
shows "$shot" 300 791 "$background" "no horizontal bar"
shows "$shot" 791 300 "$background" "no vertical bar"
shows "$shot" 300 300 "$ink" "the diagonal line, the canvas back at the corner"

e2e_alive
echo "scrollpane layout: bars at the design size, moved when smaller, hidden when larger"
