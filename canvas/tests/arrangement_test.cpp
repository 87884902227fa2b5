// SPDX-License-Identifier: MIT
// The canvas as the form loads it, and the bars' places, ranges and steps
// after a resize.
#include "scrollpane_fixture.h"

#include <QImage>
#include <QScrollBar>

namespace {

// Checks the freshly loaded canvas by its properties and sampled pixels, then resizes the client
// area and compares the bars' places, ranges, steps and values with a table. The tests share no
// scroll position, since each opens its own form through ScrollpaneFixture. Table rows pass
// through a common starting size, because a resize can keep state from before it. The last tests
// cover stacking, a range limited to 16 bits and scrolling through the toolkit's widgets.
QRgb rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

constexpr QRgb paleYellow = 0xFFFFC0;
constexpr QRgb grey = 0x565656;

class Arrangement : public ScrollpaneFixture, public ::testing::Test {};

TEST_F(Arrangement, LoadDrawsTheCanvasWithItsLineAndBox)
{
    EXPECT_EQ(Picture1.Left(), 0);
    EXPECT_EQ(Picture1.Top(), 0);
    EXPECT_EQ(Picture1.Width(), 10000);
    EXPECT_EQ(Picture1.Height(), 10000);
    EXPECT_TRUE(Picture1.AutoRedraw());
    EXPECT_EQ(Picture1.ForeColor(), 0x565656);

    // 15 twips to a pixel, from the canvas's inner corner.
    const QImage shown = host::testing::widget(Picture1)->findChild<QWidget*>("Picture1.canvas")->grab().toImage();
    EXPECT_EQ(rgbAt(shown, 400, 100), paleYellow);
    EXPECT_EQ(rgbAt(shown, 100, 100), grey) << "the diagonal";
    EXPECT_EQ(rgbAt(shown, 450, 450), grey) << "the diagonal";
    EXPECT_EQ(rgbAt(shown, 150, 200), grey) << "the box's top edge, at 3000 twips";
    // 5000 / 15 is 333.3, so this edge falls in pixel row 333.
    EXPECT_EQ(rgbAt(shown, 150, 333), grey) << "the box's bottom edge, at 5000 twips";
    EXPECT_EQ(rgbAt(shown, 150, 260), paleYellow) << "inside the box";
}

struct Row {
    const char* name;
    float clientWidth, clientHeight;  // twips; the window is 120 wider
    int hValueBefore, vValueBefore;   // set at the starting size
    // The bars are 270 and 255 twips thick: 8985 x 7560 gives hTop 7560 - 270 = 7290 and vLeft
    // 8985 - 255 = 8730. A bar placed out of sight has the full client size here instead.
    float hTop, vLeft, vHeight;
    // hMax is 10000 - vLeft and vMax is 10000 - hTop, but not below -32768. The steps are the
    // whole parts of |Max| / 16 and |Max| / 4, plus one: 1270 gives 79 + 1 = 80 and 317 + 1 = 318.
    int hMax, hSmall, hLarge, vMax, vSmall, vLarge;
    int hValue, vValue;  // the canvas at (-hValue, -vValue)
};

// Every row starts from a 7500 x 6000 client area (HScroll1.Max 2755,
// VScroll1.Max 4270, VScroll1.Height 5730).
// clang-format off
const Row rows[] = {
    {"DesignSize", 8985, 7560, 0, 0, 7290, 8730, 7290, 1270, 80, 318, 2710, 170, 678, 0, 0},
    {"LargerThanTheCanvas", 12000, 10995, 0, 0, 10995, 12000, 10995, -2000, 126, 501, -995, 63, 249, 0, 0},
    {"VerticalBarCallsForTheHorizontal", 10095, 7995, 0, 0, 7725, 9840, 7725, 160, 11, 41, 2275, 143, 569, 0, 0},
    {"WiderThanTheClientNotThanTheWindow", 9945, 11010, 0, 0, 11010, 9945, 11010, 55, 4, 14, -1010, 64, 253, 0, 0},
    {"ClientNoTallerThanTheHorizontalBar", 6000, 270, 0, 0, 0, 5745, 5730, 4255, 266, 1064, 10000, 626, 2501, 0, 0},
    {"EnlargementPullsTheValuesIn", 9600, 7560, 2000, 4000, 7290, 9345, 7290, 655, 41, 164, 2710, 170, 678, 655,
     2710},
    {"EnlargementBeyondTheCanvasReturnsIt", 12000, 10995, 2000, 4000, 10995, 12000, 10995, -2000, 126, 501, -995, 63,
     249, 0, 0},
    {"WiderThan16BitsOfTwips", 48000, 36000, 0, 0, 36000, 48000, 36000, -32768, 2049, 8193, -26000, 1626, 6501, 0, 0},
};
// clang-format on

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class ArrangementTable : public ScrollpaneFixture, public ::testing::TestWithParam<Row> {};

TEST_P(ArrangementTable, PlacesRangesAndSteps)
{
    const Row& row = GetParam();
    // The row with a 270-twip client height expects the vertical bar to keep the height 5730 it
    // gets here. The starting values 2000 and 4000 also fit this size's ranges.
    resizeClient(7500, 6000);
    HScroll1.setValue(row.hValueBefore);
    VScroll1.setValue(row.vValueBefore);
    resizeClient(row.clientWidth, row.clientHeight);
    ASSERT_EQ(form.Width(), row.clientWidth + 120);

    EXPECT_EQ(HScroll1.Left(), 0);
    EXPECT_EQ(HScroll1.Top(), row.hTop);
    EXPECT_EQ(HScroll1.Width(), row.clientWidth);
    EXPECT_EQ(HScroll1.Height(), 270);
    EXPECT_EQ(VScroll1.Left(), row.vLeft);
    EXPECT_EQ(VScroll1.Top(), 0);
    EXPECT_EQ(VScroll1.Width(), 255);
    EXPECT_EQ(VScroll1.Height(), row.vHeight);

    EXPECT_EQ(HScroll1.Max().value(), row.hMax);
    EXPECT_EQ(HScroll1.SmallChange().value(), row.hSmall);
    EXPECT_EQ(HScroll1.LargeChange().value(), row.hLarge);
    EXPECT_EQ(VScroll1.Max().value(), row.vMax);
    EXPECT_EQ(VScroll1.SmallChange().value(), row.vSmall);
    EXPECT_EQ(VScroll1.LargeChange().value(), row.vLarge);

    EXPECT_EQ(HScroll1.Value().value(), row.hValue);
    EXPECT_EQ(VScroll1.Value().value(), row.vValue);
    EXPECT_EQ(Picture1.Left(), -row.hValue);
    EXPECT_EQ(Picture1.Top(), -row.vValue);
}

INSTANTIATE_TEST_SUITE_P(Resize, ArrangementTable, ::testing::ValuesIn(rows),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Arrangement, BarsComeInFrontOfTheCanvasTheVerticalFrontmost)
{
    resizeClient(8985, 7560);
    QWidget* window = host::testing::window(form);
    // In pixels the horizontal bar fills rows 486 to 503 and the vertical one columns 582 to 598.
    // The canvas reaches under both points, so childAt finds the bars only if they are in front.
    EXPECT_EQ(window->childAt(100, 495), host::testing::widget(HScroll1));
    EXPECT_EQ(window->childAt(590, 100), host::testing::widget(VScroll1));

    // A client area 18 pixels tall: the vertical bar keeps its height and
    // lies over the horizontal bar.
    resizeClient(6000, 270);
    EXPECT_EQ(window->childAt(390, 9), host::testing::widget(VScroll1));
}

TEST_F(Arrangement, CanvasFollowsABarToTheFarEndOfALimitedRange)
{
    resizeClient(48000, 36000);
    HScroll1.setValue(-32768);
    // Negating -32768 gives 32768, one more than a 16-bit integer holds, so the position must be
    // computed in a wider type.
    EXPECT_EQ(Picture1.Left(), 32768);
}

TEST_F(Arrangement, UserScrollingMovesTheCanvas)
{
    resizeClient(8985, 7560);
    // Setting the toolkit's own widget, not the host control, tests the path from a user's scroll
    // to the Change handlers.
    static_cast<QScrollBar*>(host::testing::widget(HScroll1))->setValue(300);
    static_cast<QScrollBar*>(host::testing::widget(VScroll1))->setValue(700);
    EXPECT_EQ(Picture1.Left(), -300);
    EXPECT_EQ(Picture1.Top(), -700);
}

}  // namespace
