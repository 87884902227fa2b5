// SPDX-License-Identifier: MIT
#pragma once
// Row writers for fills too large for the caches: the stores go straight to
// memory (non-temporal stores) instead of first reading each line of the
// image into the cache. Call finishStreaming before another thread looks at
// the pixels.

#include <cstddef>
#include <cstdint>

namespace msimg32 {

void streamCopy(uint32_t* to, const uint32_t* from, size_t count);
void streamFill(uint32_t* to, uint32_t pixel, size_t count);
void finishStreaming();

}  // namespace msimg32
