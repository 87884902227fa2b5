// SPDX-License-Identifier: MIT
#pragma once
// Seams for tests: observe what the host would show or sound, and stand in
// for what only a window manager provides. They live in the test-only
// library host_testing; programs never call these.

#include "host/runtime_error.h"

#include <functional>
#include <optional>
#include <string>

namespace host {

class Form;

namespace testing {

// Receives unhandled run-time errors instead of the message box and exit.
void setUnhandledErrorHook(std::function<void(const RuntimeError&)> hook);

// Called instead of sounding the beep.
void setBeepHook(std::function<void()> hook);

// Called instead of showing a message box; returns the button pressed.
using MessageBoxHook = std::function<int16_t(const std::u16string& text, int16_t style, const std::u16string& title)>;
void setMessageBoxHook(MessageBoxHook hook);

// Makes `form` report an outer size this many twips larger than its inner
// size, as a window frame would; nothing restores the real frame.
void setFrameExtent(Form& form, std::optional<float> extraWidth, std::optional<float> extraHeight = {});

// Raises the form's Paint, as a later exposure of its window would.
void raisePaint(Form& form);

}  // namespace testing
}  // namespace host
