// SPDX-License-Identifier: MIT
// Replies and error texts as they reach the caller's buffer.
#include "service_fixture.h"

#include "service_interfaces/media_control.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <set>

namespace {

// Calls the exported functions with small, prefilled buffers and looks at exactly which bytes they
// write. The error text tests need no device and cover codes 0 to 18, codes outside that range,
// and cuts inside a text. The Replies tests run on the service fixture, because a status query
// needs an open tune.
TEST(ErrorTexts, EveryCodeHasItsOwnJapaneseText)
{
    std::set<std::string> texts;
    for (int32_t code = 0; code <= 18; ++code) {
        std::array<char, 256> buffer{};
        EXPECT_EQ(mciGetErrorStringA(code, buffer.data(), buffer.size()), 1) << code;
        const std::string text = buffer.data();
        EXPECT_GT(text.size(), 3u) << code;
        EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](unsigned char c) { return c >= 0x80; }))
            << "not Japanese: " << text;
        EXPECT_TRUE(texts.insert(text).second) << "code " << code << " repeats " << text;
    }
}

TEST(ErrorTexts, UnknownCodeWritesNothing)
{
    // 19 is the first code past the last known one, and -1 the first below zero.
    for (int32_t code : {-1, 19, 256, 99999}) {
        std::array<char, 8> buffer;
        buffer.fill('x');
        EXPECT_EQ(mciGetErrorStringA(code, buffer.data(), buffer.size()), 0) << code;
        // The explicit size compares all eight bytes; no terminator is expected here to end the
        // string.
        EXPECT_EQ(std::string(buffer.data(), buffer.size()), "xxxxxxxx") << code;
    }
}

TEST(ErrorTexts, AreCutBeforeTheCharacterThatDoesNotFit)
{
    // The C locale's code page is UTF-8: three bytes a Japanese character.
    std::array<char, 256> whole{};
    mciGetErrorStringA(1, whole.data(), whole.size());
    for (uint32_t length : {1u, 3u, 4u, 7u}) {
        std::array<char, 8> buffer;
        buffer.fill('x');
        EXPECT_EQ(mciGetErrorStringA(1, buffer.data(), length), 1);
        // One byte goes to the terminator and the rest is rounded down to whole characters: length
        // 7 leaves 6 bytes for two characters, 4 leaves one, and 3 leaves 2 bytes, too few for
        // any.
        const size_t kept = (length - 1) / 3 * 3;
        EXPECT_EQ(std::string(buffer.data()), std::string(whole.data(), kept)) << length;
    }
}

class Replies : public winmm_test::ServiceTest {};

TEST_F(Replies, HoldAtMostLengthLessOneCharacters)
{
    const std::string open = "open " + winmm_test::midiFile("good/tune_1000ms.mid").string() + " alias a";
    ASSERT_EQ(winmm_test::send(open).code, 0);
    // The tune's length reads "1000", so 5 bytes just hold it with its terminator, 4 cut it to
    // "100", and 1 has room for the terminator alone.
    const struct {
        uint32_t length;
        std::string reply;
    } rows[] = {{256, "1000"}, {5, "1000"}, {4, "100"}, {2, "1"}, {1, ""}};
    for (const auto& row : rows) {
        std::array<char, 8> buffer;
        buffer.fill('x');
        EXPECT_EQ(mciSendStringA("status a length", buffer.data(), row.length, 0), 0);
        EXPECT_EQ(std::string(buffer.data()), row.reply) << row.length;
    }
    // With length 0 not even a terminator may be written, and the command still succeeds. The null
    // buffer below is accepted for the same length.
    std::array<char, 4> untouched{'x', 'x', 'x', 'x'};
    EXPECT_EQ(mciSendStringA("status a length", untouched.data(), 0, 0), 0);
    EXPECT_EQ(std::string(untouched.data(), 4), "xxxx");
    EXPECT_EQ(mciSendStringA("status a length", nullptr, 0, 0), 0);
}

TEST_F(Replies, FailedCommandLeavesAnEmptyReply)
{
    // The filler shows that the terminator checked below was written by the failed call.
    std::array<char, 8> buffer;
    buffer.fill('x');
    EXPECT_NE(mciSendStringA("status nosuch mode", buffer.data(), buffer.size(), 0), 0);
    EXPECT_EQ(buffer[0], '\0');
}

}  // namespace
