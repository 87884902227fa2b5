// SPDX-License-Identifier: MIT
#include "command_words.h"

namespace winmm {

// Cuts a command into words in one pass and folds ASCII letters for comparison. The flag inWord,
// not the length of the text, tells whether a word has begun, so "" still yields an empty quoted
// word.
std::vector<Word> splitWords(std::string_view command)
{
    std::vector<Word> words;
    Word word;
    bool inWord = false;
    bool inQuotes = false;
    for (const char c : command) {
        if (c == '"') {
            inQuotes = !inQuotes;
            inWord = true;
            word.quoted = true;
        } else if ((c == ' ' || c == '\t') && !inQuotes) {
            if (inWord)
                words.push_back(std::move(word));
            // Also clears the quoted flag, which would otherwise carry over to the next word.
            word = {};
            inWord = false;
        } else {
            word.text += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return words;
}

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace winmm
