// SPDX-License-Identifier: MIT
// A failure's text fitted to a caller's buffer: the names that do not fit
// keep their ends, in whole characters, and the text keeps its own end.
// The C locale's code page is UTF-8.
#include "platform/winmm/error_texts.h"

#include "code_page/code_page.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using winmm::Error;
using winmm::Subject;

std::string bytesOf(const std::u16string& text) { return code_page::fromUnicode(text); }

const std::string end = "」。環境変数 MADO_SOUNDFONT で別のファイルを選べます。";

struct Fitting {
    const char* name;
    std::vector<std::string> names;
    // Parts the text holds, in this order.
    std::vector<std::string> held;
};

void PrintTo(const Fitting& row, std::ostream* out) { *out << row.name; }

std::string repeated(const std::string& part, int times)
{
    std::string whole;
    for (int i = 0; i < times; ++i)
        whole += part;
    return whole;
}

const std::string longName = "/" + repeated("x", 300) + "/long.sf2";

// clang-format off
const Fitting fittings[] = {
    {"ShortNamesStayWhole", {"/a.sf2", "/b.sf2"}, {"「/a.sf2」、「/b.sf2" + end}},
    {"TheShortStaysTheLongKeepsItsEnd", {"/short.sf2", longName}, {"「/short.sf2」、「…xx", "xx/long.sf2" + end}},
    {"TwoLongShareTheRoom", {longName, longName}, {"「…xx", "xx/long.sf2」、「…xx", "xx/long.sf2" + end}},
    {"CutBetweenCharacters", {"/" + repeated("音楽", 100) + ".sf2"}, {"「…", "音楽.sf2" + end}},
};
// clang-format on

class FittedText : public ::testing::TestWithParam<Fitting> {};

TEST_P(FittedText, TakesAtMostTheBufferAndKeepsTheEnds)
{
    constexpr size_t room = 255;
    const std::string text =
        bytesOf(winmm::failureText({Error::noSoundfont, Subject::soundfonts, GetParam().names}, room));
    EXPECT_LE(text.size(), room);
    // What is cut leaves no more room unused than a character or two.
    if (text.find("…") != std::string::npos) {
        EXPECT_GE(text.size() + 6, room) << text;
    }
    EXPECT_TRUE(text.starts_with("音色ファイル (サウンドフォント) を読み込めません。試したファイル: 「")) << text;
    size_t at = 0;
    for (const std::string& part : GetParam().held) {
        at = text.find(part, at);
        ASSERT_NE(at, std::string::npos) << "no '" << part << "' in order in: " << text;
        at += part.size();
    }
    EXPECT_EQ(bytesOf(code_page::toUnicode(text)), text);
    for (const char16_t unit : code_page::toUnicode(text))
        EXPECT_FALSE(unit >= 0xDC80 && unit < 0xDD00) << "a character was cut: " << text;
}

INSTANTIATE_TEST_SUITE_P(, FittedText, ::testing::ValuesIn(fittings),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(FailureText, WithoutLimitNamesEverythingWhole)
{
    const std::string text = bytesOf(winmm::failureText({Error::noAudioOutput, Subject::drivers, {"jack", longName}}));
    EXPECT_EQ(text,
              "音声出力を開けません。試した音声ドライバー: 「jack」、「" + longName +
                  "」。環境変数 MADO_AUDIO_DRIVER で別のドライバーを選べます。");
}

}  // namespace
