// SPDX-License-Identifier: MIT
#include "text_fitting.h"

#include "code_page/code_page.h"

namespace winmm {

namespace {

constexpr std::u16string_view ellipsis = u"…";

bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }

// How many code units the character that ends `text` takes: two for a
// surrogate pair, one for anything else (a lone surrogate is one byte of a
// file name).
size_t lastCharacterUnits(std::u16string_view text)
{
    const size_t size = text.size();
    return size >= 2 && isLowSurrogate(text[size - 1]) && isHighSurrogate(text[size - 2]) ? 2 : 1;
}

}  // namespace

size_t codePageSize(std::u16string_view text) { return code_page::fromUnicode(text).size(); }

std::u16string keepEnd(std::u16string_view text, size_t bytes)
{
    if (codePageSize(text) <= bytes)
        return std::u16string(text);
    const size_t mark = codePageSize(ellipsis);
    if (mark > bytes)
        return {};
    size_t kept = 0;
    size_t used = mark;
    while (kept < text.size()) {
        const std::u16string_view rest = text.substr(0, text.size() - kept);
        const size_t units = lastCharacterUnits(rest);
        const size_t size = codePageSize(rest.substr(rest.size() - units));
        if (used + size > bytes)
            break;
        used += size;
        kept += units;
    }
    return std::u16string(ellipsis) + std::u16string(text.substr(text.size() - kept));
}

}  // namespace winmm
