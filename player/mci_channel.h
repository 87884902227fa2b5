// SPDX-License-Identifier: MIT
#pragma once
// The player's channel to the system's media control: command strings sent
// and their replies read, and the short form of a path for an "open"
// command. Both keep no state between calls.
//
// They call three functions of the system, each looked up by library and
// function name at its own first call: mciSendStringA and
// mciGetErrorStringA of "winmm.dll", GetShortPathNameA of "kernel32". A
// library or function that cannot be found throws the host's run-time
// error at that call.

#include "host/text.h"

#include <cstdint>

namespace player {

// Sends `sndstring` and returns its result code: 0 for success, else the
// system's error code. `rtnstring` receives the reply, or after a failure
// the system's error text for the code; a failure also sounds the host's
// beep once, before the error text is asked for.
int32_t mci_string(const host::Text& sndstring, host::Text& rtnstring);

// The short form of `longName`, which an "open" command cannot misread; the
// empty text when the system gives none (for a path that does not exist).
host::Text get_ShortName(const host::Text& longName);

}  // namespace player
