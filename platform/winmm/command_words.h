// SPDX-License-Identifier: MIT
#pragma once
// A command string cut into its words, and the words compared without
// regard to case.

#include <string>
#include <string_view>
#include <vector>

namespace winmm {

struct Word {
    std::string text;
    // True when any part of the word stood in double quotes: such a word is
    // always a name or a value, never a keyword.
    bool quoted = false;
};

// Blanks and tabs separate words. Double quotes group what stands between
// them, blanks included, into the word and are themselves dropped; a quote
// that is not closed runs to the end of the command.
std::vector<Word> splitWords(std::string_view command);

// `text` with ASCII letters in lower case: command words, keywords and
// aliases are taken in any case.
std::string lowerCase(std::string_view text);

}  // namespace winmm
