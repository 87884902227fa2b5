// SPDX-License-Identifier: MIT
#pragma once
// Text is Unicode (UTF-16) throughout the host's contract. These are the
// text operations programs use, with positions counted from 1.

#include <string>
#include <string_view>

namespace host {

using Text = std::u16string;

// Position of the first `needle` in `text`, comparing characters exactly;
// 0 when there is none.
int instr(std::u16string_view text, std::u16string_view needle);

// The first `count` characters of `text` (all of it when shorter).
Text left(std::u16string_view text, int count);

// The characters of `text` from position `start` to its end.
Text mid(std::u16string_view text, int start);

// `value` laid out by `pattern`:
//   '#'  digit placeholders: the number's decimal digits, without leading
//        zeros or filling ("##年" makes 2004 into 2004年, 9 into 9年);
//   '@'  character placeholders: the number's text right-aligned, a blank
//        in each unfilled place ("@@" makes 1 into " 1").
// Other characters of the pattern stand as they are.
Text format(double value, std::u16string_view pattern);

}  // namespace host
