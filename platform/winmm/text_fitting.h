// SPDX-License-Identifier: MIT
#pragma once
// Measuring and shortening text by its size in the code page, for texts
// that must fit a caller's buffer and still read well: a long path keeps
// its end (the file's own name) and loses its start.

#include <cstddef>
#include <string>
#include <string_view>

namespace winmm {

// The size of `text` in the code page, in bytes.
size_t codePageSize(std::u16string_view text);

// `text` itself when it takes at most `bytes` bytes in the code page;
// otherwise "…" and as many whole characters of its end as fit beside it;
// the empty text when not even "…" fits.
std::u16string keepEnd(std::u16string_view text, size_t bytes);

}  // namespace winmm
