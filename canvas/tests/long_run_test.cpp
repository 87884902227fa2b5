// SPDX-License-Identifier: MIT
// 100 000 handler calls: drags across the canvas, and every hundredth call a
// resize of the window, with memory flat (tests/support/long_run.h).
#include "scrollpane_fixture.h"

#include "tests/support/long_run.h"

TEST(ScrollpaneLongRun, HundredThousandDragMovesAndResizesKeepMemoryFlat)
{
    ScrollpaneFixture pane;
    const float sizes[][2] = {{4500, 3000}, {15, 15}, {12000, 9000}, {8985, 7560}};
    test_support::runLong(100000, [&](int i) {
        if (i % 100 == 0) {
            const auto& size = sizes[(i / 100) % 4];
            pane.resizeClient(size[0], size[1]);
            pane.form.Picture1_MouseDown(1, 0, 3000, 3000);
            return;
        }
        // The pointer swings 1500 twips either way of the grabbed point.
        const float swing = float((i % 40) - 20) * 75;
        pane.form.Picture1_MouseMove(1, 0, 3000 + swing, 3000 - swing);
        if (i % 100 == 99)
            pane.form.Picture1_MouseUp(1, 0, 3000, 3000);
    });
}
