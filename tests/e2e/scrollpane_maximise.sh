# SPDX-License-Identifier: MIT
# scrollpane maximised on a 3840 x 2160 screen: the client area is far wider
# and taller than 42768 twips, beyond what a bar's 16-bit range could span
# if it were not limited, and the program goes on running.
source "$(dirname "$0")/../../scripts/window-steps.sh"

e2e_start "$SCROLLPANE"
read -r x y < <(xwininfo -id "$E2E_WID" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x, y }')

# A double click on the title bar maximises the window.
xdotool mousemove $((x + 300)) $((y - 10)) click --repeat 2 --delay 80 1
e2e_settle
width=$(xwininfo -id "$E2E_WID" | awk '/Width:/ { print $NF }')
((width > 2851)) || e2e_fail "the window is $width pixels wide, not maximised"

e2e_alive
windows=$(xdotool search --onlyvisible --pid "$E2E_PID" | wc -l)
((windows == 1)) || e2e_fail "$windows windows: an error message besides the form? $(cat "$E2E_OUT/stderr.log")"
! grep -q エラー "$E2E_OUT/stderr.log" || e2e_fail "$(cat "$E2E_OUT/stderr.log")"
shot=$(e2e_shot maximised)
[[ $(e2e_pixel "$shot" 300 300) == 565656 ]] || e2e_fail "the canvas's line is not at (300, 300)"
echo "scrollpane maximised: $width pixels wide, still running"
