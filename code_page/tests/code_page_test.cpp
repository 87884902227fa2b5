// SPDX-License-Identifier: MIT
// Run with LC_ALL=C (see CMakeLists.txt): the C locale's code page is UTF-8.
#include "code_page/code_page.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePage, TheCLocaleIsTakenAsUtf8) { EXPECT_EQ(code_page::name(), "UTF-8"); }

TEST(CodePage, ConvertsBothWays)
{
    const struct {
        std::u16string text;
        std::string bytes;
    } rows[] = {
        {u"", ""},
        {u"open x alias mcifile ", "open x alias mcifile "},
        {u"音楽", "\xE9\x9F\xB3\xE6\xA5\xBD"},
        {std::u16string(3, u'\0'), std::string(3, '\0')},
        {u"\U0001F3B5", "\xF0\x9F\x8E\xB5"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(code_page::fromUnicode(row.text), row.bytes);
        EXPECT_EQ(code_page::toUnicode(row.bytes), row.text);
    }
}

// A name whose bytes are no UTF-8 comes back byte for byte.
TEST(CodePage, KeepsBytesThatAreNoCharacterThroughTheRoundTrip)
{
    const struct {
        std::string bytes;
        std::u16string text;
    } rows[] = {
        {"bad\xFF\xFE-utf8", u"bad\xDCFF\xDCFE-utf8"},
        {"\x80", u"\xDC80"},
        {"a\xE9\x9F", u"a\xDCE9\xDC9F"},                  // a character cut short
        {"\xC0\xAF\xE9\x9F\xB3", u"\xDCC0\xDCAF\u97F3"},  // an overlong '/', then 音
        {"\xED\xB3\xBF", u"\xDCED\xDCB3\xDCBF"},          // UTF-8 of U+DCFF itself
    };
    for (const auto& row : rows) {
        EXPECT_EQ(code_page::toUnicode(row.bytes), row.text);
        EXPECT_EQ(code_page::fromUnicode(row.text), row.bytes);
    }
}

TEST(CodePage, MarksOtherCharactersThatCannotBeConverted)
{
    EXPECT_EQ(code_page::fromUnicode(u"a\xD800"
                                     u"b"),
              "a?b");
    EXPECT_EQ(code_page::fromUnicode(u"a\xDC7F"
                                     u"b"),
              "a?b");
}

}  // namespace
