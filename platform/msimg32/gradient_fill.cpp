#include "platform/msimg32/gradient_fill.h"

#include "host/device_context.h"

#include <algorithm>
#include <span>

namespace {

// A box of pixels, left and top included, right and bottom excluded. 64 bits
// wide, so that any two 32-bit vertices span it without overflow.
struct Box {
    int64_t left, top, right, bottom;

    bool empty() const { return left >= right || top >= bottom; }
};

Box spanned(const TRIVERTEX& a, const TRIVERTEX& b)
{
    return {std::min<int64_t>(a.x, b.x), std::min<int64_t>(a.y, b.y), std::max<int64_t>(a.x, b.x),
            std::max<int64_t>(a.y, b.y)};
}

Box clipped(const Box& box, const host::Surface& surface)
{
    return {std::max<int64_t>(box.left, 0), std::max<int64_t>(box.top, 0), std::min<int64_t>(box.right, surface.width),
            std::min<int64_t>(box.bottom, surface.height)};
}

// One colour word `step` steps into a ramp of `length` steps from `from`
// towards `to`: linear, rounded down, so step 0 is `from` exactly and no step
// reaches past `to`.
int64_t word(COLOR16 from, COLOR16 to, int64_t step, int64_t length)
{
    return (int64_t(from) * length + (int64_t(to) - from) * step) / length;
}

// The pixel `step` steps into the ramp from `near` towards `far`; the
// screen shows the high byte of each word.
uint32_t pixel(const TRIVERTEX& near, const TRIVERTEX& far, int64_t step, int64_t length)
{
    const auto byte = [&](COLOR16 from, COLOR16 to) { return uint32_t(word(from, to, step, length)) >> 8; };
    return 0xFF000000u | byte(near.Red, far.Red) << 16 | byte(near.Green, far.Green) << 8 | byte(near.Blue, far.Blue);
}

std::span<uint32_t> row(const host::Surface& surface, int64_t y, const Box& box)
{
    return {surface.pixels + y * surface.stride + box.left, size_t(box.right - box.left)};
}

// Colour along x: the first row is computed, the others are copies of it.
void fillAlongX(const host::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b)
{
    const Box box = spanned(a, b);
    const Box visible = clipped(box, surface);
    if (visible.empty())
        return;
    const TRIVERTEX& near = a.x <= b.x ? a : b;
    const TRIVERTEX& far = &near == &a ? b : a;
    const std::span<uint32_t> first = row(surface, visible.top, visible);
    for (int64_t x = visible.left; x < visible.right; ++x)
        first[size_t(x - visible.left)] = pixel(near, far, x - box.left, box.right - box.left);
    for (int64_t y = visible.top + 1; y < visible.bottom; ++y)
        std::ranges::copy(first, row(surface, y, visible).begin());
}

// Colour along y: each row is one colour.
void fillAlongY(const host::Surface& surface, const TRIVERTEX& a, const TRIVERTEX& b)
{
    const Box box = spanned(a, b);
    const Box visible = clipped(box, surface);
    if (visible.empty())
        return;
    const TRIVERTEX& near = a.y <= b.y ? a : b;
    const TRIVERTEX& far = &near == &a ? b : a;
    for (int64_t y = visible.top; y < visible.bottom; ++y)
        std::ranges::fill(row(surface, y, visible), pixel(near, far, y - box.top, box.bottom - box.top));
}

bool valid(const TRIVERTEX* vertices, int32_t vertexCount, const GRADIENT_RECT* rects, int32_t rectCount, int32_t mode)
{
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
        return false;
    if (vertexCount < 0 || rectCount < 0 || (vertexCount > 0 && !vertices) || (rectCount > 0 && !rects))
        return false;
    const auto inTable = [vertexCount](uint32_t index) { return index < uint32_t(vertexCount); };
    return std::all_of(rects, rects + rectCount,
                       [&](const GRADIENT_RECT& r) { return inTable(r.UpperLeft) && inTable(r.LowerRight); });
}

}  // namespace

extern "C" int32_t GradientFill(int32_t hdc, const TRIVERTEX* vertices, int32_t vertexCount,
                                const GRADIENT_RECT* rects, int32_t rectCount, int32_t mode)
{
    if (!valid(vertices, vertexCount, rects, rectCount, mode))
        return 0;
    const std::optional<host::Surface> surface = host::beginDrawing(hdc);
    if (!surface)
        return 0;
    const auto fill = mode == GRADIENT_FILL_RECT_H ? fillAlongX : fillAlongY;
    for (const GRADIENT_RECT& r : std::span(rects, size_t(rectCount)))
        fill(*surface, vertices[r.UpperLeft], vertices[r.LowerRight]);
    host::endDrawing(hdc);
    return 1;
}
