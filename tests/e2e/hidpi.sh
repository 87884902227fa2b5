# SPDX-License-Identifier: MIT
# One program on a high-density screen: started at QT_SCALE_FACTOR=1 and at
# QT_SCALE_FACTOR=2, its window's inner area shot each time. At scale 2:
# - the inner area is exactly twice as wide and twice as high;
# - every landmark, a pixel (x, y) of the scale-1 shot beside an edge, has
#   its colour at (2x, 2y) (within 8 of 255 a channel: the style's shading
#   rounds a little differently): the edges lie at exactly twice their positions;
# - wherever the scale-1 shot is flat (a pixel and its eight neighbours of
#   one colour), the scale-2 shot shows that colour over the same area, give
#   or take a device pixel at edges: nothing moved, missing or cut off;
# - text and lines are drawn at device resolution, not a scale-1 picture
#   blown up: many 2 x 2 blocks of the shot hold more than one colour
#   (an upscaled picture's blocks are all one colour each).
#   HIDPI_PROGRAM: the program's path; LANDMARKS: "x,y x,y ..." in the scale-1 shot.
source "$(dirname "$0")/../../scripts/window-steps.sh"

# Fewest pixels of the scale-2 shot, as a share of all, that must differ
# from the shot's own 2 x 2 blocks; a blown-up picture has none, and the
# plainest window, scrollpane's flat bars around one line, has about 0.46 %.
detail_share=0.004

shoot() {
  QT_SCALE_FACTOR=$1 e2e_start "$HIDPI_PROGRAM"
  e2e_shot "scale$1"
  kill "$E2E_PID"
  wait "$E2E_PID" 2>/dev/null || true
}
# white_pixels IMAGE: how many pixels of a black and white IMAGE are white.
white_pixels() { convert "$1" -format '%[fx:int(mean*w*h+0.5)]' info:; }
# near RRGGBB RRGGBB: each channel within 8 of the other's.
near() {
  local i a b
  for i in 0 2 4; do
    a=$((16#${1:i:2})) b=$((16#${2:i:2}))
    ((a - b <= 8 && b - a <= 8)) || return 1
  done
}
# any_channel: one grey picture, white where any colour channel is not 0.
any_channel() { echo -threshold 0 -separate -evaluate-sequence max; }

one=$(shoot 1)
two=$(shoot 2)
read -r w1 h1 < <(identify -format '%w %h\n' "$one")
read -r w2 h2 < <(identify -format '%w %h\n' "$two")
((w2 == 2 * w1 && h2 == 2 * h1)) || e2e_fail "at scale 2 the window is ${w2} x ${h2}, not twice ${w1} x ${h1}"

for landmark in $LANDMARKS; do
  x=${landmark%,*} y=${landmark#*,}
  expected=$(e2e_pixel "$one" "$x" "$y")
  seen=$(e2e_pixel "$two" $((2 * x)) $((2 * y)))
  near "$seen" "$expected" ||
    e2e_fail "scale 1 shows $expected at ($x, $y) but scale 2 shows $seen at ($((2 * x)), $((2 * y)))"
done

# Edges of the scale-1 shot, doubled to the scale-2 size and widened by a
# device pixel; outside them the shots must agree (3 % for rounding).
edges="$E2E_OUT/scale1_edges.png"
convert "$one" \( +clone -morphology Dilate Square:1 \) \( -clone 0 -morphology Erode Square:1 \) -delete 0 \
  -compose difference -composite $(any_channel) -filter point -resize 200% -morphology Dilate Square:1 "$edges"
moved="$E2E_OUT/scale2_moved.png"
convert "$two" \( "$one" -filter point -resize 200% \) -compose difference -composite -threshold 3% -separate \
  -evaluate-sequence max \( "$edges" -negate \) -compose multiply -composite "$moved"
count=$(white_pixels "$moved")
((count == 0)) || e2e_fail "$count pixels of the scale-2 shot differ from scale 1 away from any edge (white in $moved)"

# Device resolution: a block is one colour when nearest-neighbour sampling
# it down and back up gives it back unchanged.
blocky="$E2E_OUT/scale2_blocky.png"
convert "$two" -filter point -resize 50% -filter point -resize 200% "$blocky"
detail=$(e2e_differing "$two" "$blocky")
awk -v c="$detail" -v n="$((w2 * h2))" -v s="$detail_share" 'BEGIN { exit !(c >= s * n) }' ||
  e2e_fail "at scale 2 only $detail of $((w2 * h2)) pixels differ from a 2x upscale: the picture is blown up, not drawn at device resolution"

echo "$(basename "$HIDPI_PROGRAM"): ${w1} x ${h1} at scale 1, ${w2} x ${h2} at scale 2, $(wc -w <<<"$LANDMARKS") landmarks in place, $detail pixels of device detail"
