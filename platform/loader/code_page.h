#pragma once
// The system's ANSI code page: the character set that functions of the ANSI
// family (their names end in "A") take and give their text in.
//
// On this system it is the character set of the user's locale (LC_ALL,
// LC_CTYPE, LANG), read without changing the process's own locale. The plain
// C locale names ASCII; it is taken as UTF-8, the encoding of this system's
// file names, so that no name is lost in the C locale.

#include <string>
#include <string_view>

namespace code_page {

// The character set's name, as iconv knows it ("UTF-8", "EUC-JP", ...).
const std::string& name();

// `text` in the code page, one byte sequence per character; a character the
// code page cannot hold becomes '?'.
std::string fromUnicode(std::u16string_view text);

// `bytes` read in the code page; a byte that starts no valid character
// becomes U+FFFD.
std::u16string toUnicode(std::string_view bytes);

}  // namespace code_page
