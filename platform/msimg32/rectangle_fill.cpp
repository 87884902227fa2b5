// SPDX-License-Identifier: MIT
#include "platform/msimg32/rectangle_fill.h"

#include <algorithm>
#include <span>

namespace msimg32 {

namespace {

// A box of pixels, left and top included, right and bottom excluded. 64 bits
// wide, so that any two 32-bit vertices span it without overflow.
struct Box {
    int64_t left, top, right, bottom;

    bool empty() const { return left >= right || top >= bottom; }
    int64_t area() const { return empty() ? 0 : (right - left) * (bottom - top); }
};

Box spanned(const TRIVERTEX& a, const TRIVERTEX& b)
{
    return {std::min<int64_t>(a.x, b.x), std::min<int64_t>(a.y, b.y), std::max<int64_t>(a.x, b.x),
            std::max<int64_t>(a.y, b.y)};
}

Box clipped(const Box& box, const device_context::Surface& surface)
{
    return {std::max<int64_t>(box.left, 0), std::max<int64_t>(box.top, 0), std::min<int64_t>(box.right, surface.width),
            std::min<int64_t>(box.bottom, surface.height)};
}

// One colour word along a ramp of `length` steps from `from` towards `to`:
// at step i it is (from * length + (to - from) * i) / length, rounded down,
// so step 0 is `from` exactly and no step reaches past `to`. It is kept as a
// quotient and a remainder, so that moving on a step needs no division.
class WordRamp {
public:
    WordRamp(COLOR16 from, COLOR16 to, int64_t length, int64_t first) : length_(length)
    {
        const int64_t difference = int64_t(to) - from;
        const int64_t start = int64_t(from) * length + difference * first;
        quotient_ = start / length;
        remainder_ = start % length;
        wholeStep_ = difference / length;
        partStep_ = difference % length;
        if (partStep_ < 0) {
            partStep_ += length;
            --wholeStep_;
        }
    }

    // The high byte, the part of the word the screen shows.
    uint32_t shown() const { return uint32_t(quotient_) >> 8; }

    void step()
    {
        quotient_ += wholeStep_;
        remainder_ += partStep_;
        if (remainder_ >= length_) {
            remainder_ -= length_;
            ++quotient_;
        }
    }

private:
    int64_t length_, quotient_, remainder_, wholeStep_, partStep_;
};

// The pixels along a ramp from `near`'s colour towards `far`'s, starting at
// step `first` of `length`.
class PixelRamp {
public:
    PixelRamp(const TRIVERTEX& near, const TRIVERTEX& far, int64_t length, int64_t first)
        : red_(near.Red, far.Red, length, first),
          green_(near.Green, far.Green, length, first),
          blue_(near.Blue, far.Blue, length, first)
    {}

    uint32_t pixel() const { return 0xFF000000u | red_.shown() << 16 | green_.shown() << 8 | blue_.shown(); }

    void step()
    {
        red_.step();
        green_.step();
        blue_.step();
    }

private:
    WordRamp red_, green_, blue_;
};

std::span<uint32_t> row(const device_context::Surface& surface, int64_t y, const Box& box)
{
    return {surface.pixels + y * surface.stride + box.left, size_t(box.right - box.left)};
}

}  // namespace

// Colour along x: the first row is computed, the others are copies of it.
void fillAlongX(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b)
{
    const Box box = spanned(a, b);
    const Box visible = clipped(box, surface);
    if (visible.empty())
        return;
    const TRIVERTEX& near = a.x <= b.x ? a : b;
    const TRIVERTEX& far = &near == &a ? b : a;
    const std::span<uint32_t> first = row(surface, visible.top, visible);
    PixelRamp ramp(near, far, box.right - box.left, visible.left - box.left);
    for (uint32_t& pixel : first) {
        pixel = ramp.pixel();
        ramp.step();
    }
    for (int64_t y = visible.top + 1; y < visible.bottom; ++y)
        std::ranges::copy(first, row(surface, y, visible).begin());
}

// Colour along y: each row is one colour.
void fillAlongY(const device_context::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b)
{
    const Box box = spanned(a, b);
    const Box visible = clipped(box, surface);
    if (visible.empty())
        return;
    const TRIVERTEX& near = a.y <= b.y ? a : b;
    const TRIVERTEX& far = &near == &a ? b : a;
    PixelRamp ramp(near, far, box.bottom - box.top, visible.top - box.top);
    for (int64_t y = visible.top; y < visible.bottom; ++y) {
        std::ranges::fill(row(surface, y, visible), ramp.pixel());
        ramp.step();
    }
}

}  // namespace msimg32
