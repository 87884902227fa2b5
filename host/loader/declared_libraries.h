// SPDX-License-Identifier: MIT
#pragma once
// The libraries a program declares functions of. Once the first window has
// been painted, one background thread loads each of them (see preload in
// resolve.h), so that the first call finds its library loaded; whether a
// library or function is missing is still told only by that call. A
// warm-up that cannot start (no thread can be had) is skipped.

namespace loader {

// Notes `library` (a name that outlives the run, as a string literal does)
// for the warm-up; the first note books the warm-up after the first paint.
void declareLibrary(const char* library);

}  // namespace loader
