// SPDX-License-Identifier: MIT
#pragma once
// A failure told on standard error, as command-line programs tell theirs:
// one line, the program's name, a colon and the text, in the code page.
// The line is written whole in one write, so that lines of other threads
// do not cut into it.

#include <string_view>

namespace winmm {

void reportOnStandardError(std::u16string_view text);

}  // namespace winmm
