// SPDX-License-Identifier: MIT
// GradientFill drawing into a picture box's persistent image: exact pixels
// of small fills, the ramp over a wide band, and every call that must fail
// without drawing.
#include "service_interfaces/gradient_fill.h"

#include "device_context/device_context.h"
#include "host/form.h"
#include "host/picture_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// Pixels as 0xRRGGBB.
using Image = std::vector<uint32_t>;

// The same colour as the boxes' backColor 0x030201, which holds red in its low byte. Three
// different bytes make a swap of channels visible.
constexpr uint32_t _ = 0x010203;  // the pictures' background

// Inner areas: Small 6 x 3 pixels, Wide 1000 x 2 (a 2-pixel frame on each side).
// clang-format off
const host::Layout layout = {
    {.kind = host::ControlClass::Form, .name = "Form1", .width = 15600, .height = 300},
    {.kind = host::ControlClass::PictureBox, .name = "Small", .width = 150, .height = 105, .backColor = 0x030201},
    {.kind = host::ControlClass::PictureBox, .name = "Wide", .top = 120, .width = 15060, .height = 90,
     .backColor = 0x030201},
};
// clang-format on

TRIVERTEX violet(int32_t x, int32_t y) { return {x, y, 0xC300, 0x7800, 0xFF00, 0x0000}; }
// From violet to green the red and blue words fall while the green word rises, so ramps of both
// signs are tested. The last word differs too, but the fill does not use it.
TRIVERTEX green(int32_t x, int32_t y) { return {x, y, 0x2F00, 0x8600, 0x4500, 0xF400}; }

class Pictures : public ::testing::Test {
protected:
    int32_t hdc(const char* name) const { return form.control<host::PictureBox>(name).hdc(); }

    // Copies the image row by row without any padding between rows, stepping by the stride. The
    // top byte, which the fill sets to 0xFF, is masked off so that pixels compare as 0xRRGGBB. The
    // handle must be valid, since the surface is dereferenced unchecked.
    Image pixels(const char* name) const
    {
        const int32_t handle = hdc(name);
        const device_context::Surface s = *device_context::beginDrawing(handle);
        Image image;
        for (int32_t y = 0; y < s.height; ++y)
            for (int32_t x = 0; x < s.width; ++x)
                image.push_back(s.pixels[y * s.stride + x] & 0xFFFFFF);
        device_context::endDrawing(handle);
        return image;
    }

    // Built anew for each test, so every test starts from pictures showing only the background.
    host::Form form{layout};
};

struct Fill {
    const char* name;
    std::vector<TRIVERTEX> vertices;
    std::vector<GRADIENT_RECT> rects;
    int32_t mode;
    Image expected;  // Small, row by row
};

// GoogleTest finds this by its argument type and prints the case's name instead of the raw bytes
// of the struct.
void PrintTo(const Fill& fill, std::ostream* out) { *out << fill.name; }

class Fills : public Pictures, public ::testing::WithParamInterface<Fill> {};

TEST_P(Fills, DrawExactly)
{
    const Fill& f = GetParam();
    EXPECT_EQ(GradientFill(hdc("Small"), f.vertices.data(), int32_t(f.vertices.size()), f.rects.data(),
                           int32_t(f.rects.size()), f.mode),
              1);
    // In the ramp along x, red goes from 0xC3 (195) to 0x2F (47) in 4 steps of -37: 195, 158, 121,
    // 84, or C3, 9E, 79, 54. The far colour itself is not reached, because the right edge is
    // excluded. In the clipped case the ramp still starts at x = -2 with 10 steps, so column 0 is
    // step 2: 195 - 2 * 14.8 = 165.4, shown as A5.
    EXPECT_EQ(pixels("Small"), f.expected);
}

// clang-format off
const Image rampAlongX = {
    0xC378FF, 0x9E7BD0, 0x797FA2, 0x548273, _, _,
    0xC378FF, 0x9E7BD0, 0x797FA2, 0x548273, _, _,
    _,        _,        _,        _,        _, _,
};
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(GradientFill, Fills, ::testing::Values(
    Fill{"RampAlongX", {violet(0, 0), green(4, 2)}, {{1, 0}}, GRADIENT_FILL_RECT_H, rampAlongX},
    Fill{"IndicesInTheOtherOrder", {violet(0, 0), green(4, 2)}, {{0, 1}}, GRADIENT_FILL_RECT_H, rampAlongX},
    Fill{"NearVertexIsTheLeftOne", {green(4, 0), violet(0, 2)}, {{0, 1}}, GRADIENT_FILL_RECT_H, rampAlongX},
    Fill{"RampAlongY", {violet(0, 0), green(2, 3)}, {{1, 0}}, GRADIENT_FILL_RECT_V, {
        0xC378FF, 0xC378FF, _, _, _, _,
        0x917CC1, 0x917CC1, _, _, _, _,
        0x608183, 0x608183, _, _, _, _,
    }},
    Fill{"ClippedToTheImage", {violet(-2, -1), green(8, 2)}, {{1, 0}}, GRADIENT_FILL_RECT_H, {
        0xA57AD9, 0x967CC7, 0x877DB4, 0x797FA2, 0x6A808F, 0x5B817C,
        0xA57AD9, 0x967CC7, 0x877DB4, 0x797FA2, 0x6A808F, 0x5B817C,
        _,        _,        _,        _,        _,        _,
    }},
    Fill{"HighByteOfEachWord", {{0, 0, 0x12FF, 0x34FF, 0x56FF, 0xFFFF}, {6, 3, 0x1200, 0x3400, 0x5600, 0}}, {{0, 1}},
         GRADIENT_FILL_RECT_H, Image(18, 0x123456)},
    Fill{"TwoRectangles", {violet(0, 0), green(2, 1), violet(4, 1), green(6, 3)}, {{0, 1}, {2, 3}},
         GRADIENT_FILL_RECT_H, {
        0xC378FF, 0x797FA2, _, _, _,        _,
        _,        _,        _, _, 0xC378FF, 0x797FA2,
        _,        _,        _, _, 0xC378FF, 0x797FA2,
    }},
    Fill{"NoWidth", {violet(3, 0), green(3, 3)}, {{1, 0}}, GRADIENT_FILL_RECT_H, Image(18, _)},
    Fill{"OutsideTheImage", {violet(-9, -9), green(-1, 3)}, {{1, 0}}, GRADIENT_FILL_RECT_H, Image(18, _)}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// Over a wide band: the first column exactly the near colour, each channel
// monotonic towards the far colour, the last column within one step of it,
// every row the same.
TEST_F(Pictures, WideRampRunsMonotonicallyToTheFarColour)
{
    // The vertices span the whole inner area of Wide, so the ramp has 1000 steps and no pixel
    // keeps the background.
    const TRIVERTEX vertices[] = {violet(0, 0), green(1000, 2)};
    const GRADIENT_RECT rect = {1, 0};
    ASSERT_EQ(GradientFill(hdc("Wide"), vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H), 1);

    const Image image = pixels("Wide");
    // 15060 / 15 - 4 = 1000 columns and 90 / 15 - 4 = 2 rows. An ASSERT, since the indexing below
    // relies on this size.
    ASSERT_EQ(image.size(), 2000u);
    EXPECT_EQ(image[0], 0xC378FFu);
    const auto channel = [](uint32_t p, int shift) { return int(p >> shift & 0xFF); };
    // Neighbours may be equal: green climbs only 14 levels over 1000 columns. Only the first row
    // is walked here; the last check ties the second row to it.
    for (size_t x = 1; x < 1000; ++x) {
        SCOPED_TRACE(x);
        EXPECT_LE(channel(image[x], 16), channel(image[x - 1], 16));
        EXPECT_GE(channel(image[x], 8), channel(image[x - 1], 8));
        EXPECT_LE(channel(image[x], 0), channel(image[x - 1], 0));
    }
    // Column 999 is one step short of the far colour. Green is there 0x7800 + 0x0E00 * 999 / 1000,
    // just under 0x8600, so its high byte is 0x85, while red and blue already show 0x2F and 0x45.
    EXPECT_EQ(image[999], 0x2F8545u);
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1000, image.begin() + 1000));
}

struct BadCall {
    const char* name;
    // Receives the handle of Small, which a case may ignore or alter to test the handle itself.
    std::function<int32_t(int32_t hdc)> call;
};

void PrintTo(const BadCall& call, std::ostream* out) { *out << call.name; }

class BadCalls : public Pictures, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadCalls, FailAndDrawNothing)
{
    EXPECT_EQ(GetParam().call(hdc("Small")), 0);
    // 18 is the 6 x 3 pixels of Small, all still background.
    EXPECT_EQ(pixels("Small"), Image(18, _));
}

// The band covers all of Small, so a call that drew before failing would be seen. With `whole` it
// makes a good call, from which the bad ones depart.
const TRIVERTEX band[] = {violet(0, 0), green(6, 3)};
const GRADIENT_RECT whole = {1, 0};

// clang-format off
INSTANTIATE_TEST_SUITE_P(GradientFill, BadCalls, ::testing::Values(
    BadCall{"HandleZero", [](int32_t) { return GradientFill(0, band, 2, &whole, 1, GRADIENT_FILL_RECT_H); }},
    BadCall{"HandleOfNoImage", [](int32_t hdc) { return GradientFill(hdc + 1, band, 2, &whole, 1, GRADIENT_FILL_RECT_H); }},
    BadCall{"IndexPastTheTable", [](int32_t hdc) {
        // 2 is the first index past a table of two vertices.
        const GRADIENT_RECT r = {2, 0};
        return GradientFill(hdc, band, 2, &r, 1, GRADIENT_FILL_RECT_H);
    }},
    BadCall{"IndexFarPastTheTable", [](int32_t hdc) {
        // Read as signed this index would be -1 and pass a plain "less than 2" test.
        const GRADIENT_RECT r = {0, 0xFFFFFFFF};
        return GradientFill(hdc, band, 2, &r, 1, GRADIENT_FILL_RECT_H);
    }},
    BadCall{"BadIndexInALaterRectangle", [](int32_t hdc) {
        // The first rectangle is good and covers the picture, so this case fails if rectangles are
        // checked only as they are drawn.
        const GRADIENT_RECT r[] = {{1, 0}, {0, 2}};
        return GradientFill(hdc, band, 2, r, 2, GRADIENT_FILL_RECT_H);
    }},
    BadCall{"FewerVerticesThanNamed", [](int32_t hdc) { return GradientFill(hdc, band, 1, &whole, 1, GRADIENT_FILL_RECT_H); }},
    BadCall{"NegativeVertexCount", [](int32_t hdc) { return GradientFill(hdc, band, -1, &whole, 1, GRADIENT_FILL_RECT_H); }},
    BadCall{"NegativeRectCount", [](int32_t hdc) { return GradientFill(hdc, band, 2, &whole, -1, GRADIENT_FILL_RECT_H); }},
    BadCall{"NoVertexTable", [](int32_t hdc) { return GradientFill(hdc, nullptr, 2, &whole, 1, GRADIENT_FILL_RECT_H); }},
    BadCall{"NoRectTable", [](int32_t hdc) { return GradientFill(hdc, band, 2, nullptr, 1, GRADIENT_FILL_RECT_H); }},
    BadCall{"TriangleMode", [](int32_t hdc) { return GradientFill(hdc, band, 2, &whole, 1, 2); }},
    BadCall{"NegativeMode", [](int32_t hdc) { return GradientFill(hdc, band, 2, &whole, 1, -1); }}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
