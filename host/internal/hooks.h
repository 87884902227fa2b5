// SPDX-License-Identifier: MIT
#pragma once
// The runtime's one hook point: what stands in for the window system's
// answers when something is put here. The runtime never fills it; the test
// seams (host/testing/seams.h) do.

#include "host/runtime_error.h"

#include <cstdint>
#include <functional>
#include <string>

namespace host::internal {

struct Hooks {
    // Receives an unhandled run-time error instead of the message box and exit.
    std::function<void(const RuntimeError&)> unhandledError;
    // Called instead of sounding the beep.
    std::function<void()> beep;
    // Called instead of showing a message box; returns the button pressed.
    std::function<int16_t(const std::u16string& text, int16_t style, const std::u16string& title)> messageBox;
};

Hooks& hooks();

}  // namespace host::internal
