// SPDX-License-Identifier: MIT
// 100 000 handler calls: drags across the canvas, and every hundredth call a
// resize of the window, with memory flat (tests/support/long_run.h).
#include "scrollpane_fixture.h"

#include "tests/support/long_run.h"

#include <QSemaphore>
#include <QThreadPool>

namespace {

// The toolkit's raster engine spreads a long antialiased fill (a style's
// outline of a bar) over its global thread pool, whose threads come as the
// fills need them and go after a while idle. Started in full and kept, they
// are the same all run long, and the run counts only threads of its own.
void startTheToolkitsFillThreads()
{
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setExpiryTimeout(-1);
    const int threads = pool->maxThreadCount();
    // Each task waits until all have started: one thread each. (Waiting
    // for the pool to be done would end its threads.)
    QSemaphore started, release, finished;
    for (int i = 0; i < threads; ++i)
        pool->start([&] {
            started.release();
            release.acquire();
            finished.release();
        });
    started.acquire(threads);
    release.release(threads);
    finished.acquire(threads);
}

}  // namespace

TEST(ScrollpaneLongRun, HundredThousandDragMovesAndResizesKeepMemoryFlat)
{
    startTheToolkitsFillThreads();
    ScrollpaneFixture pane;
    const float sizes[][2] = {{4500, 3000}, {15, 15}, {12000, 9000}, {8985, 7560}};
    const auto step = [&](int i) {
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
    };
    // Newer toolkits draw through a thread pool of their own besides the
    // global one, which grows as the drawing needs it: a round of each
    // window size first lets it reach its working size before the run
    // counts.
    for (int i = 0; i < 400; ++i)
        step(i);
    test_support::runLong(100000, step);
}
