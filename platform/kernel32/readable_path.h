// SPDX-License-Identifier: MIT
#pragma once
// Paths that a command-string parser reads as one word, as they are or
// between double quotes.

#include <string_view>

namespace kernel32 {

// True when `path` holds no blank, quote or control character, none of which
// a command-string parser may take for part of a path.
inline bool readable(std::string_view path)
{
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= ' ' || byte == '"' || byte == 0x7F)
            return false;
    }
    return true;
}

// True when `path`, put between double quotes, is read as one word: it
// holds no quote and no control character, only blanks.
inline bool quotable(std::string_view path)
{
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == '"' || byte == 0x7F)
            return false;
    }
    return true;
}

}  // namespace kernel32
