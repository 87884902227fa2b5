# SPDX-License-Identifier: MIT
# shadebar in a real window: along x, the band's colours follow the straight
# ramp from light violet to green on its first, middle and last rows, also
# after the window was covered and uncovered.
source "$(dirname "$0")/../../scripts/window-steps.sh"

# Where the band lies in the window's inner area, in pixels: the picture's
# outer box, 409 x 65, starts 8 pixels left of the window and 24 below its
# top; its frame is 2 pixels wide, and the band inside is 405 x 61. The
# window is 400 pixels wide, so the band's columns 6 to 404 show, at x = 0 to
# 398, and the frame's right edge at 399.
band_left=-6
band_top=26
band_columns=405
band_rows=61
window_width=400
visible_columns=399

# check_band FILE: each visible column of the band's first, middle and last
# row within one step per channel of the ramp; the rows just above and below
# the band are not its colours.
check_band() {
  local file=$1 y
  for y in $band_top $((band_top + band_rows / 2)) $((band_top + band_rows - 1)); do
    convert "$file" -crop "${visible_columns}x1+0+$y" -depth 8 txt:- |
      awk -v left=$band_left -v columns=$band_columns -v visible=$visible_columns -v y="$y" '
        function abs(v) { return v < 0 ? -v : v }
        match($0, /\([0-9]+,[0-9]+,[0-9]+/) {
          split($1, at, ","); x = at[1] + 0
          split(substr($0, RSTART + 1, RLENGTH - 1), got, ",")
          step = (x - left) / columns
          want[1] = 195 + (47 - 195) * step; want[2] = 120 + (134 - 120) * step; want[3] = 255 + (69 - 255) * step
          for (c = 1; c <= 3; c++)
            if (abs(got[c] - want[c]) > 1) {
              printf "x=%d y=%d: (%d,%d,%d), the ramp wants %.1f in channel %d\n", x, y, got[1], got[2], got[3], want[c], c
              bad = 1; exit
            }
          seen++
        }
        END { if (bad || seen != visible) { if (!bad) print "read " seen " pixels"; exit 1 } }' ||
      e2e_fail "band row $y of $file is not the ramp"
  done
  local inside
  inside=$(e2e_pixel "$file" 200 "$band_top")
  [[ $(e2e_pixel "$file" 200 $((band_top - 1))) != "$inside" ]] || e2e_fail "the band begins above row $band_top"
  [[ $(e2e_pixel "$file" 200 $((band_top + band_rows))) != "$inside" ]] ||
    e2e_fail "the band reaches below row $((band_top + band_rows - 1))"
}

e2e_start "$SHADEBAR"
shot=$(e2e_shot band)
[[ $(identify -format %w "$shot") == "$window_width" ]] || e2e_fail "the window is not $window_width pixels wide"
check_band "$shot"

e2e_cover_uncover
e2e_alive
check_band "$(e2e_shot uncovered)"
echo "shadebar band: ramp within one step, kept after uncovering"
