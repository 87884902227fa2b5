// SPDX-License-Identifier: MIT
#pragma once
// The published records of the gradient fill service, laid out exactly as
// callers pass them: a vertex is a position and a colour of four 16-bit
// words (the colour shown is the high byte of each word; Alpha shows
// nothing), a rectangle names two vertices by their index in the vertex table.

#include <cstdint>

using COLOR16 = uint16_t;

struct TRIVERTEX {
    int32_t x;
    int32_t y;
    COLOR16 Red;
    COLOR16 Green;
    COLOR16 Blue;
    COLOR16 Alpha;
};

struct GRADIENT_RECT {
    uint32_t UpperLeft;
    uint32_t LowerRight;
};

static_assert(sizeof(TRIVERTEX) == 16 && sizeof(GRADIENT_RECT) == 8);

// The colour runs along x (every row the same) or along y (every column the same).
inline constexpr int32_t GRADIENT_FILL_RECT_H = 0;
inline constexpr int32_t GRADIENT_FILL_RECT_V = 1;
