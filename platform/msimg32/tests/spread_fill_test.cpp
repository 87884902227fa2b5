// SPDX-License-Identifier: MIT
// A rectangle filled by the fill team, with ordinary or streaming stores,
// leaves exactly the image the plain one-thread fill leaves, inside the
// rectangle and out, over odd sizes, one-pixel rows and rows that start off
// any alignment.
#include "platform/msimg32/rectangle_fill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

struct Shape {
    const char* name;
    int32_t width, height;
    int32_t stridePadding;  // pixels past each row's end
    int32_t offset;         // pixels from the buffer's start to the image's
    int32_t left, top, right, bottom;  // the rectangle's vertices
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

TRIVERTEX violet(int32_t x, int32_t y) { return {x, y, 0xC300, 0x7800, 0xFF00, 0x0000}; }
TRIVERTEX green(int32_t x, int32_t y) { return {x, y, 0x2F00, 0x8600, 0x4500, 0xF400}; }

constexpr uint32_t background = 0x5A5A5A5A;

using Fill = void (*)(const device_context::Surface&, const TRIVERTEX&, const TRIVERTEX&, msimg32::Spread);

// The whole buffer, the padding and the bytes around the image included.
std::vector<uint32_t> filled(const Shape& s, Fill fill, msimg32::Spread spread)
{
    const int32_t stride = s.width + s.stridePadding;
    std::vector<uint32_t> buffer(size_t(s.offset) + size_t(stride) * s.height + 5, background);
    const device_context::Surface surface{buffer.data() + s.offset, s.width, s.height, stride};
    fill(surface, green(s.right, s.bottom), violet(s.left, s.top), spread);
    return buffer;
}

class SpreadFill : public ::testing::TestWithParam<Shape> {};

TEST_P(SpreadFill, TeamDrawsWhatOneThreadDraws)
{
    for (const Fill fill : {&msimg32::fillAlongX, &msimg32::fillAlongY}) {
        SCOPED_TRACE(fill == &msimg32::fillAlongX ? "along x" : "along y");
        const std::vector<uint32_t> plain = filled(GetParam(), fill, msimg32::Spread::oneThread);
        for (const msimg32::Spread spread : {msimg32::Spread::team, msimg32::Spread::teamStreaming}) {
            SCOPED_TRACE(spread == msimg32::Spread::team ? "team" : "team, streaming");
            const std::vector<uint32_t> team = filled(GetParam(), fill, spread);
            ASSERT_EQ(plain.size(), team.size());
            size_t differing = 0;
            for (size_t i = 0; i < plain.size(); ++i)
                differing += plain[i] != team[i];
            EXPECT_EQ(differing, 0u);
        }
        EXPECT_NE(plain, std::vector<uint32_t>(plain.size(), background)) << "the fill drew nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpreadFill, ::testing::Values(
    Shape{"OnePixel", 1, 1, 0, 0, 0, 0, 1, 1},
    Shape{"OnePixelRow", 37, 1, 0, 0, 0, 0, 37, 1},
    Shape{"OnePixelColumn", 1, 600, 0, 0, 0, 0, 1, 600},
    Shape{"OddSizes", 1001, 333, 0, 0, 0, 0, 1001, 333},
    Shape{"UnalignedStartAndStride", 4099, 67, 3, 1, 0, 0, 4099, 67},
    Shape{"EveryAlignmentOfRows", 1023, 129, 1, 2, 0, 0, 1023, 129},
    Shape{"ClippedOnEverySide", 811, 407, 2, 3, -50, -7, 900, 500},
    Shape{"InsideTheImage", 2048, 300, 0, 0, 5, 9, 1999, 291},
    Shape{"LargeBand", 3840, 400, 0, 0, 0, 0, 3840, 400}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
