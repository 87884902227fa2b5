// SPDX-License-Identifier: MIT
#pragma once
// The system's ANSI code page: the character set that functions of the ANSI
// family (their names end in "A") take and give their text in.
//
// On this system it is the character set of the user's locale (LC_ALL,
// LC_CTYPE, LANG), read without changing the process's own locale. The plain
// C locale names ASCII; it is taken as UTF-8, the encoding of this system's
// file names, so that no name is lost in the C locale.
//
// A file name on this system is a string of bytes that need not be valid in
// any character set. So that every name survives the way to text and back,
// a byte that starts no valid character becomes the lone surrogate U+DC80 +
// (byte - 0x80), and such a surrogate becomes its byte again. Valid text
// never holds a lone surrogate, so the two cannot be confused. A character
// that would not convert back to its own bytes (a character set may give
// one character two byte sequences) is carried the same way, byte by byte,
// so that text read from bytes always converts back to those bytes.

#include <string>
#include <string_view>

namespace code_page {

// The character set's name, as iconv knows it ("UTF-8", "EUC-JP", ...).
const std::string& name();

// `text` in the code page, one byte sequence per character; a lone U+DC80 to
// U+DCFF becomes its byte, and any other character the code page cannot hold
// becomes '?'.
std::string fromUnicode(std::u16string_view text);

// `bytes` read in the code page; a byte from 0x80 up that starts no valid
// character, or belongs to one that would not convert back to it, becomes
// U+DC80 to U+DCFF, any other such byte U+FFFD. fromUnicode gives the same
// bytes back, except for bytes below 0x80 that start no character.
std::u16string toUnicode(std::string_view bytes);

}  // namespace code_page
