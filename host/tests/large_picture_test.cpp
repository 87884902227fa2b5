// SPDX-License-Identifier: MIT
// A picture larger than its form, moved partly out of it: what shows of it,
// its shapes, what is drawn into it and the mouse all keep the picture's own
// coordinates, wherever it stands.
#include "host/application.h"
#include "host/form.h"
#include "host/picture_box.h"
#include "host/testing/widgets.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using host::ControlClass;

struct PictureForm : host::Form {
    PictureForm() : host::Form(layout) {}
    void Down(host::Int16, host::Int16, float x, float y)
    {
        downX = x;
        downY = y;
    }
    float downX = -1, downY = -1;

    static const host::Layout layout;
    static const host::Handlers<PictureForm> handlers;
};

// A 3000 x 2250 twip form (200 x 150 pixels) and a 6000 x 6000 twip picture
// with a shape at (300, 150) inside it.
// clang-format off
const host::Layout PictureForm::layout = {
    {.kind = ControlClass::Form, .name = "Form1", .width = 3000, .height = 2250},
    {.kind = ControlClass::PictureBox, .name = "P", .width = 6000, .height = 6000,
     .events = {{"MouseDown", "Down"}}, .backColor = host::rgb(0xFF, 0xFF, 0xC0)},
    {.kind = ControlClass::Shape, .name = "S", .left = 300, .top = 150, .width = 600, .height = 300, .container = "P"},
};
// clang-format on

const host::Handlers<PictureForm> PictureForm::handlers = {{"Down", &PictureForm::Down}};

struct Place {
    const char* name;
    float left, top;  // twips
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

class LargePicture : public ::testing::TestWithParam<Place> {};

TEST_P(LargePicture, KeepsItsOwnCoordinates)
{
    auto form = host::start<PictureForm>();
    QWidget* window = host::testing::window(*form);
    window->resize(200, 150);
    auto& picture = form->control<host::PictureBox>("P");
    picture.setForeColor(host::rgb(0, 0, 0xFF));
    picture.Line(4, 0, 0, 6000, 6000, 0);
    picture.setLeft(GetParam().left);
    picture.setTop(GetParam().top);
    QCoreApplication::processEvents();

    // The inner corner, in the window's pixels: the frame is 2 pixels wide.
    const QPoint corner(int(GetParam().left) / 15 + 2, int(GetParam().top) / 15 + 2);
    EXPECT_FLOAT_EQ(picture.ScaleWidth(), 6000 - 60);
    QWidget* shape = window->findChild<QWidget*>("S");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->mapTo(window, QPoint()), corner + QPoint(20, 10));

    // A press at a window point gives the picture's point under it.
    QWidget* canvas = window->findChild<QWidget*>("P.canvas");
    QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->mapFrom(window, QPoint(100, 60)));
    EXPECT_FLOAT_EQ(form->downX, float((100 - corner.x()) * 15));
    EXPECT_FLOAT_EQ(form->downY, float((60 - corner.y()) * 15));

    // Drawn after the move, a box shows where its coordinates say.
    picture.Line(36, 1500, 1500, 2250, 2250, 0);
    QCoreApplication::processEvents();
    const QImage shown = host::testing::shownPixels(*form);
    EXPECT_TRUE(shown == host::testing::freshPixels(*form));
    EXPECT_EQ(shown.pixel(corner + QPoint(100, 100)) & 0xFFFFFF, 0x0000FFu);
}

// A picture 6005 twips wide is 401 pixels at some places and 400 at others
// (both of its edges are rounded): moved to where it is narrower and back, it
// still shows what was drawn in its last column.
TEST(MovedPicture, KeepsWhatWasDrawnInItsLastColumn)
{
    auto form = host::start<PictureForm>();
    host::testing::window(*form)->resize(500, 150);
    auto& picture = form->control<host::PictureBox>("P");
    picture.setWidth(6005);
    picture.setLeft(3);
    QCoreApplication::processEvents();
    const int last = int(picture.ScaleWidth() / 15) - 1;
    ASSERT_EQ(last, 396);
    picture.setForeColor(host::rgb(0, 0, 0xFF));
    picture.Line(4, float(last * 15), 0, float(last * 15), 600, 0);
    for (const float left : {0.0f, 3.0f}) {
        picture.setLeft(left);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(host::testing::persistentImage(picture).pixel(last, 20) & 0xFFFFFF, 0x0000FFu);
    EXPECT_TRUE(host::testing::shownPixels(*form) == host::testing::freshPixels(*form));
}

// A picture sized several times before anything is drawn on it: its image
// is as large as the largest canvas it had, all of it in the back colour,
// and what is drawn then shows where it was drawn.
TEST(PictureSizedBeforeDrawing, IsAsLargeAsItsLargestCanvasAndShowsItsDrawing)
{
    auto form = host::start<PictureForm>();
    host::testing::window(*form)->resize(200, 150);
    auto& picture = form->control<host::PictureBox>("P");
    for (const float width : {9000.0f, 7500.0f})
        picture.setWidth(width);
    picture.setHeight(3000);
    QCoreApplication::processEvents();
    picture.setForeColor(host::rgb(0, 0, 0xFF));
    picture.Line(4, 8900, 0, 8900, 2000, 0);
    const QImage& image = host::testing::persistentImage(picture);
    // The frame is 2 pixels wide on either side.
    ASSERT_EQ(image.size(), QSize(9000 / 15 - 4, 6000 / 15 - 4));
    EXPECT_EQ(image.pixel(8900 / 15, 50) & 0xFFFFFF, 0x0000FFu);
    int others = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            others += x != 8900 / 15 && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFC0u;
    EXPECT_EQ(others, 0);
    picture.setLeft(-6000);
    QCoreApplication::processEvents();
    EXPECT_TRUE(host::testing::shownPixels(*form) == host::testing::freshPixels(*form));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, LargePicture,
                         ::testing::Values(Place{"AtTheCorner", 0, 0}, Place{"MovedUpAndLeft", -600, -450},
                                           Place{"MovedFar", -1200, -900}, Place{"MovedDownAndRight", 600, 300}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
