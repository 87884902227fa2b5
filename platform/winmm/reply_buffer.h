// SPDX-License-Identifier: MIT
#pragma once
// Text handed back to a caller's buffer.

#include <cstdint>
#include <string_view>

namespace winmm {

// Writes `text` in the code page into `buffer`: as many whole characters
// as fit in `length` - 1 bytes, then a NUL. Writes nothing when `buffer` is
// null or `length` is 0.
void fillBuffer(std::u16string_view text, char* buffer, uint32_t length);

}  // namespace winmm
