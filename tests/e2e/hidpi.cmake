# SPDX-License-Identifier: MIT
# Each program at QT_SCALE_FACTOR=1 and 2 (hidpi.sh): the scale-2 window is
# twice the size, with the same layout, drawn at device resolution. The
# landmarks are scale-1 pixels on either side of an edge (x,y), at edges that
# lie on whole pixels (an edge between pixels is drawn at the nearer device
# pixel at scale 2, which need not be twice the scale-1 pixel).
function(mado_add_hidpi name program landmarks)
  mado_add_e2e(hidpi_${name} hidpi.sh SIZE 2560x2048 ENV
    "HIDPI_PROGRAM=$<TARGET_FILE:${program}>;LANDMARKS=${landmarks};MADO_AUDIO_DRIVER=file;MADO_AUDIO_FILE=${CMAKE_BINARY_DIR}/e2e/hidpi_${name}/out.wav")
endfunction()

# The buttons' outer edges, the picture's frame, the day's frame.
mado_add_hidpi(calendar calendar "0,5 1,5 48,5 49,5 183,5 184,5 190,16 190,18 1,120 2,120 190,87 190,88 190,102 190,103 188,95 189,95")
# The picture's frame, the diagonal, the box's edges, the bars' outer edges.
mado_add_hidpi(scrollpane scrollpane "1,300 2,300 102,102 103,102 152,201 152,202 581,300 582,300 300,485 300,486")
# The buttons' edges.
mado_add_hidpi(player player "150,39 150,40 150,64 150,65 150,79 150,80 150,104 150,105 87,60 88,60 200,60 201,60")
# The picture's frame and the band's first steps.
mado_add_hidpi(shadebar shadebar "200,23 200,24 200,25 200,26 200,87 200,88 200,89 2,60 3,60 7,60 8,60")
