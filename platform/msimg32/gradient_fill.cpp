// SPDX-License-Identifier: MIT
#include "service_interfaces/gradient_fill.h"

#include "device_context/device_context.h"
#include "platform/msimg32/rectangle_fill.h"

#include <algorithm>
#include <span>

namespace {

bool valid(const TRIVERTEX* vertices, int32_t vertexCount, const GRADIENT_RECT* rects, int32_t rectCount, int32_t mode)
{
    if (mode != GRADIENT_FILL_RECT_H && mode != GRADIENT_FILL_RECT_V)
        return false;
    // The signs are checked first because a negative count cast to unsigned below would admit
    // almost any index. A null table is accepted when its count is 0.
    if (vertexCount < 0 || rectCount < 0 || (vertexCount > 0 && !vertices) || (rectCount > 0 && !rects))
        return false;
    // The comparison is unsigned, so with two vertices 0xFFFFFFFF is refused just as 2 is.
    const auto inTable = [vertexCount](uint32_t index) { return index < uint32_t(vertexCount); };
    return std::all_of(rects, rects + rectCount,
                       [&](const GRADIENT_RECT& r) { return inTable(r.UpperLeft) && inTable(r.LowerRight); });
}

int32_t fillRectangles(int32_t hdc, const TRIVERTEX* vertices, int32_t vertexCount, const GRADIENT_RECT* rects,
                       int32_t rectCount, int32_t mode)
{
    // Every rectangle is checked before the first is drawn, so a bad index in a later one leaves
    // the image untouched.
    if (!valid(vertices, vertexCount, rects, rectCount, mode))
        return 0;
    const std::optional<device_context::Surface> surface = device_context::beginDrawing(hdc);
    if (!surface)
        return 0;
    // Both fills have the same signature and sort the two vertices themselves, so either corner
    // may come first in a record.
    const auto fill = mode == GRADIENT_FILL_RECT_H ? msimg32::fillAlongX : msimg32::fillAlongY;
    for (const GRADIENT_RECT& r : std::span(rects, size_t(rectCount)))
        fill(*surface, vertices[r.UpperLeft], vertices[r.LowerRight]);
    device_context::endDrawing(hdc);
    // An empty rectangle list with a valid handle also ends here, with nothing drawn.
    return 1;
}

}  // namespace

extern "C" int32_t GradientFill(int32_t hdc, const TRIVERTEX* vertices, int32_t vertexCount, const GRADIENT_RECT* rects,
                                int32_t rectCount, int32_t mode) noexcept
{
    // No exception may leave a function of C callers: a fill that fails
    // (the image's owner short of memory) returns 0.
    try {
        return fillRectangles(hdc, vertices, vertexCount, rects, rectCount, mode);
    } catch (...) {
        return 0;
    }
}
