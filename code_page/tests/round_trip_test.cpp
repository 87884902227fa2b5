// SPDX-License-Identifier: MIT
// Text read from the system's bytes in a double-byte code page converts
// back to the same bytes, also where the character set gives two byte
// sequences one character: a path built from a folder's name must name
// that folder, not the one of the other sequence.
#include "code_page/code_page.h"
#include "tests/support/made_locale.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

struct Bytes {
    const char* name;
    std::string bytes;
    std::u16string text;  // what they read as; empty when only the way back matters
};

void PrintTo(const Bytes& row, std::ostream* out) { *out << row.name; }

class Big5RoundTrip : public ::testing::TestWithParam<Bytes> {};

// Runs in a child, whose code page is read afresh from its locale.
TEST_P(Big5RoundTrip, TextConvertsBackToItsBytes)
{
    const std::optional<std::string> locales =
        test_support::localePath("zh_TW.BIG5", "zh_TW", "BIG5", MADO_TEST_LOCALE_FOLDER);
    if (!locales)
        GTEST_SKIP() << "the locale zh_TW.BIG5 is not installed and localedef could not make it";
    const Bytes& row = GetParam();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("LC_ALL", "zh_TW.BIG5", 1);
        if (!locales->empty())
            ::setenv("LOCPATH", locales->c_str(), 1);
        const std::u16string text = code_page::toUnicode(row.bytes);
        const bool read = row.text.empty() || text == row.text;
        ::_exit(code_page::name() != "BIG5" ? 3 : !read ? 2 : code_page::fromUnicode(text) != row.bytes ? 1 : 0);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 3) << "the code page is not BIG5";
    EXPECT_NE(WEXITSTATUS(status), 2) << "the bytes were read as other text";
    EXPECT_NE(WEXITSTATUS(status), 1) << "the text converts back to other bytes";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, Big5RoundTrip,
                         ::testing::Values(Bytes{"Faithful", "\xA4\x51", u"\u5341"},
                                           Bytes{"SecondSequenceOfACharacter", "\xA2\xCC", u""},
                                           Bytes{"AmidOtherText", "a\xA4\x51-\xA2\xCC/\xA4\x51", u""},
                                           Bytes{"TrailByteInTheAsciiRange", "\xA2\xCC\x5C\xA4\x5C", u""}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
