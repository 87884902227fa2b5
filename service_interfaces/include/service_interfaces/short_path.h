// SPDX-License-Identifier: MIT
#pragma once
// The short-path service, exported from libkernel32.so.
//
// This system has no short file names. For an existing path the service
// gives one that no command-string parser can misread: the absolute path
// itself when it is free of blanks, quotes and control characters and fits
// the buffer, and otherwise a short alias of our own, a symbolic link to the
// file in a private folder of the user's (platform/kernel32/alias_folder.h), named by a hash of
// the path and keeping the file's extension. When no alias can be made
// (a full disk, no descriptor left), a path free of quotes and control
// characters is given between double quotes, which a command-string parser
// reads as one word. Within a process the alias of a
// path is always the same; it lasts at least until the process asks for
// kLinksPerProcess other aliases, and at most until the process ends.

#include "service_interfaces/exports.h"

#include <cstdint>

// Writes the short form of `longPath` (in the code page) and a NUL into
// `buffer` and returns its length without the NUL. When it does not fit in
// `length` bytes, writes nothing and returns the length it needs, NUL
// included, with which a second call succeeds. For a path that does not
// exist, or a null argument, writes nothing and returns 0.
MADO_EXPORT uint32_t GetShortPathNameA(const char* longPath, char* buffer, uint32_t length) noexcept;
