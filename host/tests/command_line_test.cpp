// SPDX-License-Identifier: MIT
// The command line before a window opens: --help and --version, and which
// display problem the platform the toolkit would load runs into.
#include "host/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks what the command line yields before a window opens: display problems, the answers to
// --help and --version, and the language of the help. The tests pass hand-built argument lists to
// host::displayProblem and host::informationRequested. Two of them also change environment
// variables, which the whole process shares, so they save the old values first and put them back
// at the end.
struct DisplayRow {
    const char* name;
    std::vector<const char*> args;
    const char* display;  // nullptr: unset
    // Text the reported problem must contain; nullopt means that no problem may be reported.
    std::optional<std::string> problemMentions;
};

// clang-format off
const DisplayRow displayRows[] = {
    {"XcbWithoutDisplay", {"-platform", "xcb"}, nullptr, "DISPLAY"},
    {"XcbWithEmptyDisplay", {"--platform=xcb"}, "", "DISPLAY"},
    {"XcbWithNoServer", {"-platform", "xcb"}, ":9999", ":9999"},
    {"DisplayOptionWins", {"-platform", "xcb", "-display", ":9998"}, ":0", ":9998"},
    {"PlatformWithOptions", {"-platform", "xcb:nodbus"}, nullptr, "DISPLAY"},
    {"OffscreenNeedsNone", {"-platform", "offscreen"}, nullptr, std::nullopt},
    {"EnvironmentChoosesOffscreen", {}, nullptr, std::nullopt},  // the test main's choice
};
// clang-format on

TEST(CommandLine, DisplayProblemOfTheChosenPlatform)
{
    const char* saved = std::getenv("DISPLAY");
    // Copied into a string, because the pointer from getenv may not outlive the setenv calls
    // below.
    const std::optional<std::string> keep = saved ? std::optional<std::string>(saved) : std::nullopt;
    for (const DisplayRow& row : displayRows) {
        SCOPED_TRACE(row.name);
        // The first entry stands for the program's name, so the row's options start at index 1.
        std::vector<char*> argv{const_cast<char*>("prog")};
        for (const char* arg : row.args)
            argv.push_back(const_cast<char*>(arg));
        if (row.display)
            ::setenv("DISPLAY", row.display, 1);
        else
            ::unsetenv("DISPLAY");
        const std::optional<std::string> problem = host::displayProblem(int(argv.size()), argv.data());
        // Checked before the text is searched: a problem must be reported exactly when the row
        // expects one.
        ASSERT_EQ(problem.has_value(), row.problemMentions.has_value()) << problem.value_or("");
        if (problem) {
            EXPECT_NE(problem->find(*row.problemMentions), std::string::npos) << *problem;
        }
    }
    if (keep)
        ::setenv("DISPLAY", keep->c_str(), 1);
    else
        ::unsetenv("DISPLAY");
}

TEST(CommandLine, HelpAndVersionAnswerOthersAreIgnored)
{
    const host::ProgramIdentity program{u"カレンダー", "org.mado.Calendar"};
    auto ask = [&](std::vector<const char*> args) {
        // Callers list only the options; args is a copy, so the name can be put in front here.
        args.insert(args.begin(), "prog");
        return host::informationRequested(int(args.size()), const_cast<char**>(args.data()), program);
    };
    EXPECT_EQ(ask({"--version"}), "カレンダー " MADO_VERSION "\n");
    // An unknown option ahead of --help does not stop the answer.
    ASSERT_TRUE(ask({"--junk", "--help", "--version"}));
    EXPECT_FALSE(ask({}));
    // Near misses count as neither option: one dash instead of two, or a letter too many.
    EXPECT_FALSE(ask({"-help", "--versions", "file.txt"}));
}

// One locale setting and typed command. An empty variable passes the choice on, from LC_ALL to
// LC_MESSAGES to LANG: with LC_ALL "C.UTF-8" the help is English although LANG is "ja_JP.UTF-8",
// while LC_MESSAGES "ja_JP.UTF-8" beats LANG "en_GB.UTF-8".
struct HelpRow {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* typed;
    const char* start;  // how the help begins
};

// The help speaks the language the locale's messages are in, and names the
// command as typed, without its folder.
TEST(CommandLine, HelpSpeaksTheLocalesLanguageAndNamesTheCommandTyped)
{
    // clang-format off
    const HelpRow rows[] = {
        {"", "", "ja_JP.UTF-8", "/usr/bin/mado-calendar", "使い方: mado-calendar "},
        {"", "", "de_DE.UTF-8", "/usr/bin/mado-calendar", "Usage: mado-calendar "},
        {"", "", "", "./カレンダー", "Usage: カレンダー "},
        {"C.UTF-8", "", "ja_JP.UTF-8", "mado-calendar", "Usage: mado-calendar "},
        {"", "ja_JP.UTF-8", "en_GB.UTF-8", "build/bin/カレンダー", "使い方: カレンダー "},
    };
    // clang-format on
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // nullopt records a variable that was unset, which the loop at the end tells apart from one
    // that was empty.
    std::vector<std::optional<std::string>> kept;
    for (const char* name : names)
        kept.push_back(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt);
    const host::ProgramIdentity program{u"カレンダー", "org.mado.Calendar"};
    for (const HelpRow& row : rows) {
        SCOPED_TRACE(std::string(row.lcAll) + "/" + row.lcMessages + "/" + row.lang + " " + row.typed);
        ::setenv("LC_ALL", row.lcAll, 1);
        ::setenv("LC_MESSAGES", row.lcMessages, 1);
        ::setenv("LANG", row.lang, 1);
        std::vector<const char*> args{row.typed, "--help"};
        const auto help = host::informationRequested(int(args.size()), const_cast<char**>(args.data()), program);
        ASSERT_TRUE(help);
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(help->rfind(row.start, 0), 0u) << *help;
        EXPECT_NE(help->find("org.mado.Calendar"), std::string::npos);
    }
    for (size_t i = 0; i < kept.size(); ++i) {
        if (kept[i])
            ::setenv(names[i], kept[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    }
}

}  // namespace
