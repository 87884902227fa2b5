// SPDX-License-Identifier: MIT
// Clearing a picture fills only where something was drawn since the last
// clear: whatever was drawn, and by whatever way, must be gone after it.
#include "desk_form.h"
#include "host/testing/widgets.h"

#include "device_context/device_context.h"
#include "host/application.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// Each row draws on a picture in its own way, through the picture's methods or straight into the
// pixels of its drawing context. The shared test then calls Cls and compares the picture's
// persistent image with one filled afresh in white. A single pixel left over from the drawing
// makes the row fail, so a new way of drawing can be covered by adding a row.
constexpr host::Color back = 0xFFFFFF, fore = 0x0000FF;

// Pixels written through the picture's drawing context, as a drawing
// service writes them, in a band across the middle.
void writeThroughContext(host::PictureBox& picture, bool endDrawing)
{
    const auto surface = device_context::beginDrawing(picture.hdc());
    // A failed ASSERT returns from this helper only; the calling test still goes on to clear and
    // compare.
    ASSERT_TRUE(surface);
    // Five rows are written from the middle down. The stride counts pixels, not bytes, and is used
    // instead of the width to step from row to row.
    for (int y = surface->height / 2; y < surface->height / 2 + 5; ++y)
        for (int x = 0; x < surface->width; ++x)
            surface->pixels[y * surface->stride + x] = 0xFF336699;
    // One row leaves the drawing open, so Cls must remove the pixels even when no end was
    // announced.
    if (endDrawing)
        device_context::endDrawing(picture.hdc());
}

struct Row {
    const char* name;
    std::function<void(host::PictureBox&)> draw;
};

// GoogleTest finds this overload by its name and prints the row's name when a test fails.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class PictureClear : public testing::TestWithParam<Row> {};

TEST_P(PictureClear, LeavesOnlyTheBackColour)
{
    auto form = host::start<DeskForm>();
    host::PictureBox& picture = form->Picture1;
    picture.setBackColor(back);
    picture.setForeColor(fore);
    GetParam().draw(picture);
    picture.Cls();
    const QImage& image = host::testing::persistentImage(picture);
    // Size and format come from the image itself, so only the pixels can make the comparison fail.
    QImage expected(image.size(), image.format());
    expected.fill(QColor(0xFF, 0xFF, 0xFF));
    expected.setDevicePixelRatio(image.devicePixelRatio());
    EXPECT_EQ(image, expected);
}

// Print starts at the current position, so both coordinates are set before each text.
void printAt(host::PictureBox& picture, float x, float y, const char16_t* text)
{
    picture.setCurrentX(x);
    picture.setCurrentY(y);
    picture.Print(text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PictureClear,
    testing::Values(Row{"TextsBetweenWholePixels", [](host::PictureBox& p) {
                            // 7 and 11 twips are less than one pixel of 15, and 418 / 15 is about
                            // 27.9, so the texts start between pixels and the cleared area must
                            // cover the partly touched ones at the edges.
                            printAt(p, 7, 11, u"12");
                            printAt(p, 418, 203, u"日曜");
                        }},
                    Row{"OverlappingTexts", [](host::PictureBox& p) {
                            printAt(p, 60, 40, u"888");
                            // Only 30 twips right of and 20 below the first text, so the two drawn
                            // areas overlap.
                            printAt(p, 90, 60, u"888");
                        }},
                    Row{"SlantingLineAndBox", [](host::PictureBox& p) {
                            p.Line(4, 0, 0, 4000, 2300, 0);
                            p.Line(36, 300, 900, 2500, 1400, 0);
                        }},
                    Row{"MoreDrawingsThanAreasKept", [](host::PictureBox& p) {
                            // 400 separate texts on a grid of 20 by 20; the last, i = 399, has
                            // column 19 and row 19 and stands at (3800, 2090).
                            for (int i = 0; i < 400; ++i) {
                                const int column = i % 20, row = i / 20;
                                printAt(p, float(column * 200), float(row * 110), u"9");
                            }
                        }},
                    Row{"ThroughTheDrawingContext", [](host::PictureBox& p) { writeThroughContext(p, true); }},
                    Row{"ThroughTheDrawingContextNeverEnded",
                        [](host::PictureBox& p) { writeThroughContext(p, false); }},
                    Row{"NewBackColour", [](host::PictureBox& p) {
                            p.setBackColor(0x00FF00);
                            printAt(p, 60, 40, u"7");
                            // White is set again before the clear, because the expected image is
                            // white; the text drawn on the other back colour must vanish along
                            // with that colour.
                            p.setBackColor(back);
                        }}),
    [](const testing::TestParamInfo<Row>& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
