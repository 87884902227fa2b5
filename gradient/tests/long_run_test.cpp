// SPDX-License-Identifier: MIT
// 100 000 handler calls: the band drawn again by Form_Load, and every
// hundredth call a resize and repaint of the window, with memory flat
// (tests/support/long_run.h).
#include "../form1.h"

#include "host/application.h"
#include "host/testing/widgets.h"
#include "tests/support/long_run.h"

#include <QCoreApplication>
#include <QWidget>

TEST(ShadebarLongRun, HundredThousandRepaintsAndResizesKeepMemoryFlat)
{
    std::unique_ptr<Form1> form = host::start<Form1>();
    QWidget* window = host::testing::window(*form);
    const QSize sizes[] = {{1, 1}, {800, 600}, {50, 400}, window->size()};
    test_support::runLong(100000, [&](int i) {
        if (i % 100 == 0) {
            window->resize(sizes[(i / 100) % 4]);
            window->repaint();
            QCoreApplication::processEvents();
        } else {
            form->Form_Load();
        }
    });
}
