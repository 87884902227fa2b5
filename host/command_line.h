// SPDX-License-Identifier: MIT
#pragma once
// What a program does with its command line before it opens a window.
//
// Every program answers --help and --version on standard output and exits
// with status 0, without needing a display; any other argument is left to
// the toolkit or ignored. --help names the command as it was typed and is in
// Japanese under a Japanese locale, in English otherwise. A program that cannot reach the window system it
// would use says so in one line on standard error and exits with status 1.

#include <optional>
#include <string>
#include <string_view>

namespace host {

struct ProgramIdentity {
    std::u16string_view title;   // カレンダー
    std::string_view desktopId;  // org.mado.Calendar
};

// The text --help or --version asks for, when one of them is on the
// command line (the first one wins).
std::optional<std::string> informationRequested(int argc, char** argv, const ProgramIdentity& program);

// Why the window system the toolkit would start with cannot be reached
// (DISPLAY unset, no X server answering), or nothing when it can, or when
// the platform is one this check does not know.
std::optional<std::string> displayProblem(int argc, char** argv);

}  // namespace host
