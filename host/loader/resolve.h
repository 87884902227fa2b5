// SPDX-License-Identifier: MIT
#pragma once
// The runtime's side of finding a library's functions by name (declared and
// called through host/loader/function.h).
//
// A library's folder is named by the bytes the system gives for the
// program's path, unconverted, and its name means nothing to the dynamic
// loader: a folder called "$ORIGIN" is a folder called "$ORIGIN".

#include "host/loader/function.h"

#include <filesystem>
#include <string_view>

namespace loader {

// The shared library that `library` stands for.
std::filesystem::path libraryFile(std::string_view library);

// Loads `library` as resolve does, ahead of its first request. A library
// that cannot be loaded is neither reported nor remembered: the request
// tries again and reports it.
void preload(std::string_view library);

}  // namespace loader
