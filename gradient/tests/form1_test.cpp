// SPDX-License-Identifier: MIT
// shadebar in-process on the offscreen platform, at device pixel ratio 1.
#include "../form1.h"

#include "band.h"

#include "device_context/device_context.h"
#include "host/application.h"
#include "host/testing/seams.h"
#include "host/testing/widgets.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class Shadebar : public ::testing::Test {
protected:
    // The pixel counts in these tests hold only at ratio 1; a failed assertion here keeps the test
    // body from running.
    void SetUp() override { ASSERT_EQ(qApp->devicePixelRatio(), 1.0); }

    // Declared before window because members are initialised in order and window is taken from the
    // form. Each test gets a fresh fixture and so a freshly loaded form.
    std::unique_ptr<Form1> form = host::start<Form1>();
    QWidget* window = host::testing::window(*form);
};

TEST_F(Shadebar, BandFillsThePicturesWholeInnerArea)
{
    auto& picture = form->control<host::PictureBox>("Picture1");
    // The layout's 6135 x 975 units at 15 per pixel make 409 x 65; the inner area is 4 pixels less
    // each way.
    EXPECT_EQ(picture.ScaleWidth(), 405.0f);
    EXPECT_EQ(picture.ScaleHeight(), 61.0f);
    expectBand(host::testing::persistentImage(picture).convertToFormat(QImage::Format_RGB32), 405, 61);
    EXPECT_EQ(shownImage(window, "Picture1"), visiblePart(window, picture));
}

// A mark put into the persistent image after load survives the repaint: the
// window is redrawn from the image, the gradient is not drawn again.
TEST_F(Shadebar, UncoveringShowsTheImageWithoutDrawingAgain)
{
    auto& picture = form->control<host::PictureBox>("Picture1");
    device_context::Surface surface = *device_context::beginDrawing(picture.hdc());
    // Index 200 is below the width of 405, so this is column 200 of the top row, set to opaque
    // black.
    surface.pixels[200] = 0xFF000000;
    device_context::endDrawing(picture.hdc());
    QImage expected = shownImage(window, "Picture1");
    ASSERT_EQ(expected, visiblePart(window, picture));
    // The picture starts at -120 / 15 = -8 and its inner area 2 pixels further in, so 6 image
    // columns lie left of the window and column 200 shows at 194.
    ASSERT_EQ(visiblePart(window, picture).pixel(200 - 6, 0) & 0xFFFFFF, 0u) << "the mark shows";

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
    auto& picture = form->control<host::PictureBox>("Picture1");
    const QImage band = host::testing::persistentImage(picture);

    window->resize(GetParam().width, GetParam().height);
    // Delivers the pending resize and paint events before anything is compared.
    QApplication::processEvents();

    EXPECT_EQ(window->size(), QSize(GetParam().width, GetParam().height));
    EXPECT_EQ(host::testing::persistentImage(picture), band);
    EXPECT_EQ(shownImage(window, "Picture1"), visiblePart(window, picture));
    const QImage whole = window->grab().toImage();
    // The picture's top is at 360 / 15 = 24, so rows 4 and 10 lie above it and show the bare form.
    const QRgb background = whole.pixel(4, 4);
    // The picture covers rows 24 to 88, so even at the shrunk height of 90 the last row, 89, is
    // below it.
    EXPECT_EQ(whole.pixel(whole.width() - 1, whole.height() - 1), background);
    EXPECT_EQ(whole.pixel(whole.width() - 1, 10), background);
}

INSTANTIATE_TEST_SUITE_P(Window, Resized,
                         ::testing::Values(WindowSize{"Enlarged", 700, 300}, WindowSize{"Shrunk", 250, 90}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
