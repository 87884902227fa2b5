// SPDX-License-Identifier: MIT
#pragma once
// The system functions the player calls, each declared by its library's
// name and its own name and looked up at its first call: the media-control
// command channel and its error texts, and the short form of a path.

#include "host/loader/function.h"

#include <cstdint>

namespace player::system {

extern const loader::Function<int32_t(const char*, char*, uint32_t, intptr_t)> mciSendStringA;
extern const loader::Function<int32_t(int32_t, char*, uint32_t)> mciGetErrorStringA;
extern const loader::Function<uint32_t(const char*, char*, uint32_t)> GetShortPathNameA;

}  // namespace player::system
