// SPDX-License-Identifier: MIT
#include "host/text.h"

#include "host/numeric.h"

#include <algorithm>

namespace host {

// Finds, cuts and formats UTF-16 text using positions that start at one. The public functions
// convert those positions to zero-based offsets and clamp low arguments, and format() gets its
// digits from digitsOf().
int instr(std::u16string_view text, std::u16string_view needle)
{
    const size_t at = text.find(needle);
    return at == std::u16string_view::npos ? 0 : static_cast<int>(at) + 1;
}

// A negative count would become a huge size_t and return the whole text, hence the clamp to 0.
Text left(std::u16string_view text, int count) { return Text(text.substr(0, static_cast<size_t>(std::max(count, 0)))); }

Text mid(std::u16string_view text, int start)
{
    const size_t from = static_cast<size_t>(std::max(start, 1) - 1);
    // substr() throws when the offset exceeds the size.
    return from >= text.size() ? Text() : Text(text.substr(from));
}

static Text digitsOf(double value)
{
    // Narrowing limits the digits to single precision: 16777217 becomes 16777216.
    const float single = static_cast<float>(value);
    return floatToText(single);
}

Text format(double value, std::u16string_view pattern)
{
    const Text number = digitsOf(value);
    const size_t slots = static_cast<size_t>(std::count(pattern.begin(), pattern.end(), u'@'));
    Text out;
    // One '@' selects this branch, where any '#' is copied as it stands.
    if (slots > 0) {
        // Character placeholders fill from the right: the text's last
        // character goes to the last '@'.
        const Text padded = number.size() >= slots ? number : Text(slots - number.size(), u' ') + number;
        size_t next = 0;
        const size_t extra = padded.size() - slots;
        for (char16_t c : pattern) {
            if (c != u'@') {
                out += c;
                continue;
            }
            // Surplus leading characters go in front of the first slot: 123 in "@@" has extra 1,
            // so "1" and "2" come out there and "3" at the second.
            if (next == 0 && extra > 0)
                out += padded.substr(0, extra);
            out += padded[extra + next++];
        }
        return out;
    }
    bool placed = false;
    for (char16_t c : pattern) {
        if (c == u'#') {
            // The first '#' takes the whole number and later ones vanish, so 9 in "##月" gives
            // "9月".
            if (!placed)
                out += number;
            placed = true;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace host
