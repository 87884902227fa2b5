// SPDX-License-Identifier: MIT
#pragma once
// A text buffer that a function of the ANSI family writes into: a fixed
// number of characters of the program's Unicode text, handed over as its
// conversion to the code page and converted back after the call.

#include "host/text.h"

#include <cstdint>
#include <optional>

namespace player {

class AnsiBuffer {
public:
    static constexpr uint32_t length = 256;

    // A fresh buffer: `length` NUL characters.
    AnsiBuffer() : characters_(length, u'\0') {}

    // Calls `call(bytes)` with the buffer in the code page (at least
    // `length` bytes, and a NUL beyond them), then converts the bytes back
    // and copies them, left-aligned, into the buffer; where the converted
    // text is shorter than `length` characters, blanks fill the rest.
    template <class Call>
    auto pass(Call call)
    {
        std::string bytes = encoded();
        auto result = call(bytes.data());
        store(bytes);
        return result;
    }

    // The characters before the first NUL, or nothing when there is none.
    std::optional<host::Text> beforeFirstNul() const;

private:
    std::string encoded() const;
    void store(const std::string& bytes);

    host::Text characters_;
};

}  // namespace player
