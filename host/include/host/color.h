// SPDX-License-Identifier: MIT
#pragma once
// Colours are integers 0x00BBGGRR: red in the low byte.

#include <cstdint>

namespace host {

using Color = int32_t;

constexpr Color rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }
constexpr int redOf(Color c) { return c & 0xFF; }
constexpr int greenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Color c) { return (c >> 16) & 0xFF; }

}  // namespace host
