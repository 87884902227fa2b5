// SPDX-License-Identifier: MIT
#pragma once
// Services of the form host that programs call directly.

#include <cstdint>
#include <string>

namespace host {

// The folder that holds the running program, without a trailing separator
// except at the root "/". File names are read and written by the system
// code page's rule, which keeps bytes that are no text (see
// code_page/code_page.h), so any folder's name comes back whole.
std::u16string programDirectory();

// True when `path` names an ordinary (regular) file, following symbolic
// links. A directory, FIFO, socket or device counts as absent; the file is
// never opened, so a FIFO cannot block the caller.
bool isOrdinaryFile(const std::u16string& path);

// Message box styles: the icon part of the style value.
namespace style {
inline constexpr int16_t critical = 16;
inline constexpr int16_t question = 32;
inline constexpr int16_t exclamation = 48;
inline constexpr int16_t information = 64;
}  // namespace style

// A modal message box with one OK button, the icon of `style` and the
// program's title. Returns 1 (OK) once the user has closed it.
int16_t messageBox(const std::u16string& text, int16_t style = 0);

// Sounds the system's beep.
void beep();

// The program's title: the name the program gave the host at start-up.
const std::u16string& programTitle();

}  // namespace host
