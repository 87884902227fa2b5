// SPDX-License-Identifier: MIT
#include "reply_buffer.h"

#include "code_page/code_page.h"

#include <cstring>

namespace winmm {

void fillBuffer(std::u16string_view text, char* buffer, uint32_t length)
{
    if (!buffer || length == 0)
        return;
    size_t used = 0;
    for (size_t i = 0; i < text.size();) {
        // A surrogate pair is converted as one piece, so it is never split; a lone surrogate goes
        // through by itself.
        const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000;
        const size_t units = pair ? 2 : 1;
        const std::string bytes = code_page::fromUnicode(text.substr(i, units));
        // Stops at the first character that does not fit: with length 4 and 2 bytes used, a
        // two-byte character is left out and the NUL lands at index 2.
        if (used + bytes.size() > length - 1)
            break;
        std::memcpy(buffer + used, bytes.data(), bytes.size());
        used += bytes.size();
        i += units;
    }
    buffer[used] = '\0';
}

}  // namespace winmm
