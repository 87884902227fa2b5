# SPDX-License-Identifier: MIT
# scrollpane in a real window: the wheel over the canvas scrolls it, Shift
# and the horizontal wheel sideways, and over a bar the thumb follows the
# wheel. Where the diagonal line crosses row 100 tells where the canvas is.
source "$(dirname "$0")/../../scripts/window-steps.sh"

# line_at FILE Y: the x where the line's colour lies in row Y.
line_at() {
  convert "$1" -crop "$(identify -format %w "$1")x1+0+$2" -depth 8 txt:- |
    awk -F'[,:]' '/#565656/ && !found { found = $1 } END { print found }'
}

# expect_line NAME X: after the last input, the line crosses row 100 at X,
# give or take a pixel.
expect_line() {
  local x
  x=$(line_at "$(e2e_shot "$1")" 100)
  [[ -n $x ]] && ((x >= $2 - 1 && x <= $2 + 1)) || e2e_fail "$1: line at '${x}' in row 100, expected $2"
}

# wheel X Y BUTTON [MODIFIER]: one notch at (X, Y) in the window.
wheel() {
  xdotool mousemove --window "$E2E_WID" "$1" "$2"
  if (($# > 3)); then xdotool keydown "$4"; fi
  xdotool click "$3"
  if (($# > 3)); then xdotool keyup "$4"; fi
  e2e_settle
}

e2e_start "$SCROLLPANE"
read -r width _ < <(xdotool getwindowgeometry "$E2E_WID" | awk '/Geometry/ { split($2, s, "x"); print s[1], s[2] }')
expect_line start 100

# A notch moves a bar by three arrow steps: 510 twips (34 pixels) down,
# 240 twips (16 pixels) across.
wheel 300 250 5
expect_line canvas-down 134
wheel 300 250 4
expect_line canvas-up 100
wheel 300 250 5 shift
expect_line canvas-shift 84
wheel 300 250 6
expect_line canvas-left 100
wheel 300 250 7
expect_line canvas-right 84

# Over the vertical bar, wheel down moves the thumb down and the canvas up.
wheel $((width - 8)) 100 5
expect_line bar-down 118
wheel $((width - 8)) 100 4
expect_line bar-up 84
