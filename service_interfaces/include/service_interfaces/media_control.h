// SPDX-License-Identifier: MIT
#pragma once
// The media-control service's functions, exported from libwinmm.so under
// these names for programs that look them up by name.
//
// Text is in the system's ANSI code page (code_page/code_page.h).
// Results are 0 for success or an error code of platform/winmm/error_codes.h; no exception
// leaves them, and what the system refuses the service (memory, a thread)
// comes back as Error::outOfMemory.

#include "service_interfaces/exports.h"

#include <cstdint>

// Carries out `command` (see platform/winmm/interpreter.h) and writes its reply, at most
// `length` - 1 bytes and a terminating NUL, into `reply`; a failed command
// leaves an empty reply. `reply` may be null when `length` is 0. A
// notification asked for with "notify" would go to `callbackWindow`; no
// window of this system receives one.
MADO_EXPORT int32_t mciSendStringA(const char* command, char* reply, uint32_t length, intptr_t callbackWindow) noexcept;

// Writes the text of `code`, at most `length` - 1 bytes and a terminating
// NUL, into `buffer` and returns 1; for a code the service does not give,
// writes nothing and returns 0. When the last command of the calling thread
// failed with `code` while setting up the sound, the text also names the
// files or drivers it tried and the setting that chooses them (long paths
// keep their ends); that command also wrote the text to standard error, as
// one line after the program's name.
MADO_EXPORT int32_t mciGetErrorStringA(int32_t code, char* buffer, uint32_t length) noexcept;
