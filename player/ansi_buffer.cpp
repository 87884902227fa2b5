// SPDX-License-Identifier: MIT
#include "ansi_buffer.h"

#include "code_page/code_page.h"

namespace player {

std::string AnsiBuffer::encoded() const
{
    // The string's own terminator stands beyond the bytes, as a NUL that the
    // called function may rely on.
    return code_page::fromUnicode(characters_);
}

void AnsiBuffer::store(const std::string& bytes)
{
    host::Text text = code_page::toUnicode(bytes);
    text.resize(length, u' ');
    characters_ = std::move(text);
}

std::optional<host::Text> AnsiBuffer::beforeFirstNul() const
{
    const size_t nul = characters_.find(u'\0');
    if (nul == host::Text::npos)
        return std::nullopt;
    return characters_.substr(0, nul);
}

}  // namespace player
