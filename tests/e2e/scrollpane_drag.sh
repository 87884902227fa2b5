# SPDX-License-Identifier: MIT
# scrollpane in a real window: a left drag on the canvas moves it with the
# pointer. Where the diagonal line crosses one row of the window tells where
# the canvas is.
source "$(dirname "$0")/../../scripts/window-steps.sh"

# ink_columns FILE Y: the x of every pixel of the line's colour in row Y.
ink_columns() {
  convert "$1" -crop "$(identify -format %w "$1")x1+0+$2" -depth 8 txt:- |
    awk -F'[,:]' '/#565656/ { printf "%s ", $1 }'
}

# expect_line FILE Y X: the line crosses row Y at X, give or take a pixel,
# and nothing else of the line's colour lies in that row.
expect_line() {
  local columns
  columns=$(ink_columns "$1" "$2")
  for x in $columns; do
    ((x >= $3 - 1 && x <= $3 + 1)) || e2e_fail "$1 row $2: ink at $columns, the line belongs at $3"
  done
  [[ -n $columns ]] || e2e_fail "$1 row $2: no line, it belongs at $3"
}

e2e_start "$SCROLLPANE"

# Canvas pixel (k, k) of the diagonal is at window (k + 2, k + 2).
expect_line "$(e2e_shot before)" 100 100

# Grab at (300, 250) and drag 60 pixels left and 40 up, in steps of a few
# pixels: the canvas moves by as much, within the bars' ranges (1270 and
# 2710 twips, 84 and 180 pixels), so the line crosses row 100 at 80.
xdotool mousemove --window "$E2E_WID" 300 250 mousedown 1
for step in $(seq 1 20); do
  xdotool mousemove --window "$E2E_WID" $((300 - 3 * step)) $((250 - 2 * step))
  sleep 0.02
done
xdotool mouseup 1
e2e_settle
expect_line "$(e2e_shot dragged)" 100 80

# Moves after the release leave the canvas where it is.
xdotool mousemove --window "$E2E_WID" 100 100
e2e_settle
released=$(e2e_shot released)
expect_line "$released" 100 80

# A move repaints only what it changes, and that was enough: unmapped and
# mapped again, the window paints itself whole and shows the same pixels.
xdotool windowunmap --sync "$E2E_WID"
xdotool windowmap --sync "$E2E_WID"
e2e_settle
differing=$(e2e_differing "$released" "$(e2e_shot repainted)")
[[ $differing == 0 ]] || e2e_fail "painted whole, the window differs in $differing pixels from what the drag left"

e2e_alive
echo "scrollpane drag: the canvas followed the pointer 60 pixels left and 40 up"
