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

    auto& picture = form->control<host::PictureBox>("Picture1");
    EXPECT_EQ(picture.ScaleWidth(), 810.0f);
    EXPECT_EQ(picture.ScaleHeight(), 122.0f);
    expectBand(host::testing::persistentImage(picture).convertToFormat(QImage::Format_RGB32), 810, 122);
    QWidget* window = host::testing::window(*form);
    EXPECT_EQ(shownImage(window, "Picture1"), visiblePart(window, picture));
}

}  // namespace
