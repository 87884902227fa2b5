// SPDX-License-Identifier: MIT
// shadebar in-process on the offscreen platform at device pixel ratio 2:
// the same band over twice the pixel columns and rows.
#include "../form1.h"

#include "band.h"

#include "host/application.h"
#include "host/testing/widgets.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

TEST(ShadebarAtRatio2, GradientIsSizedFromTheInnerSizeInDevicePixels)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    const std::unique_ptr<Form1> form = host::start<Form1>();

    EXPECT_EQ(form->control<host::PictureBox>("Picture1").ScaleWidth(), 810.0f);
    EXPECT_EQ(form->control<host::PictureBox>("Picture1").ScaleHeight(), 122.0f);
    expectBand(shownImage(host::testing::window(*form), "Picture1"), 810, 122);
}

}  // namespace
