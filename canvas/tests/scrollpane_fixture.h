// SPDX-License-Identifier: MIT
#pragma once
// The program's form, opened as the program opens it, in a window with a
// frame 120 twips wider than its client area (8 pixels, as a window manager
// would add; the offscreen platform has none). Sizes are in twips.

#include "canvas/form1.h"

#include "host/application.h"
#include "host/testing/seams.h"
#include "host/testing/widgets.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <cmath>
#include <memory>

class ScrollpaneFixture {
public:
    ScrollpaneFixture()
    {
        host::testing::setUnhandledErrorHook(
            [](const host::RuntimeError& error) { ADD_FAILURE() << "run-time error " << error.number(); });
        host::testing::setFrameExtent(form, 120);
    }
    ~ScrollpaneFixture() { host::testing::setUnhandledErrorHook({}); }

    // Gives the client area this size, as a user resizing the window would.
    void resizeClient(float width, float height)
    {
        ASSERT_EQ(std::fmod(width, 15.0f), 0) << "not a whole number of pixels";
        ASSERT_EQ(std::fmod(height, 15.0f), 0) << "not a whole number of pixels";
        host::testing::window(form)->resize(int(width / 15), int(height / 15));
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Form1> opened = host::start<Form1>();
    Form1& form = *opened;
    host::HScrollBar& HScroll1 = form.control<host::HScrollBar>("HScroll1");
    host::VScrollBar& VScroll1 = form.control<host::VScrollBar>("VScroll1");
    host::PictureBox& Picture1 = form.control<host::PictureBox>("Picture1");
};
