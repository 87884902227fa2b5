// SPDX-License-Identifier: MIT
#pragma once
// The codes a KeyDown handler receives: one per key, whatever the keyboard's
// layout. Only the keys listed here raise KeyDown; the others do what the
// focused control does with them.

#include "numeric.h"

namespace host::keys {

inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;

}  // namespace host::keys
