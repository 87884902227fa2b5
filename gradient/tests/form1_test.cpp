// SPDX-License-Identifier: MIT
// shadebar in-process on the offscreen platform, at device pixel ratio 1.
#include "../form1.h"

#include "band.h"

#include "host/application.h"
#include "device_context/device_context.h"
#include "host/testing/seams.h"
#include "host/testing/widgets.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class Shadebar : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(qApp->devicePixelRatio(), 1.0); }

    std::unique_ptr<Form1> form = host::start<Form1>();
    QWidget* window = host::testing::window(*form);
};

TEST_F(Shadebar, BandFillsThePicturesWholeInnerArea)
{
    EXPECT_EQ(form->control<host::PictureBox>("Picture1").ScaleWidth(), 405.0f);
    EXPECT_EQ(form->control<host::PictureBox>("Picture1").ScaleHeight(), 61.0f);
    expectBand(shownImage(window, "Picture1"), 405, 61);
}

// A mark put into the persistent image after load survives the repaint: the
// window is redrawn from the image, the gradient is not drawn again.
TEST_F(Shadebar, UncoveringShowsTheImageWithoutDrawingAgain)
{
    const int32_t hdc = form->control<host::PictureBox>("Picture1").hdc();
    device_context::Surface surface = *device_context::beginDrawing(hdc);
    surface.pixels[0] = 0xFF000000;
    device_context::endDrawing(hdc);
    QImage expected = shownImage(window, "Picture1");
    ASSERT_EQ(expected.pixel(0, 0) & 0xFFFFFF, 0u);

    window->hide();
    window->show();
    host::testing::raisePaint(*form);

    EXPECT_EQ(shownImage(window, "Picture1"), expected);
}

struct WindowSize {
    const char* name;
    int width, height;  // inner, in pixels
};

void PrintTo(const WindowSize& size, std::ostream* out) { *out << size.width << " x " << size.height; }

class Resized : public Shadebar, public ::testing::WithParamInterface<WindowSize> {};

TEST_P(Resized, LeavesTheBandAsItWas)
{
    QWidget* picture = window->findChild<QWidget*>("Picture1");
    const QRect place = picture->geometry();
    const QImage band = shownImage(window, "Picture1");

    window->resize(GetParam().width, GetParam().height);
    QApplication::processEvents();

    EXPECT_EQ(window->size(), QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(picture->geometry(), place);
    EXPECT_EQ(shownImage(window, "Picture1"), band);
    const QImage whole = window->grab().toImage();
    const QRgb background = whole.pixel(4, 4);
    EXPECT_EQ(whole.pixel(whole.width() - 1, whole.height() - 1), background);
    EXPECT_EQ(whole.pixel(whole.width() - 1, 10), background);
}

INSTANTIATE_TEST_SUITE_P(Window, Resized,
                         ::testing::Values(WindowSize{"Enlarged", 700, 300}, WindowSize{"Shrunk", 250, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
