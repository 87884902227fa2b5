// SPDX-License-Identifier: MIT
#pragma once
// Finding a function of a system library by the library's name and the
// function's name, the way programs declare the functions they call.
//
// A declared library name ("winmm.dll", "kernel32", "MSIMG32.DLL") stands for
// the shared library lib<name>.so (lower case, without ".dll") in the
// program's library folder: MADO_BIN_TO_LIB relative to the folder that
// holds the program, the same in the build tree and after installation.
// That folder is named by the bytes the system gives for the program's
// path, unconverted, and its name means nothing to the dynamic loader: a
// folder called "$ORIGIN" is a folder called "$ORIGIN".

#include <filesystem>
#include <string_view>

namespace loader {

// The shared library that `library` stands for.
std::filesystem::path libraryFile(std::string_view library);

// The address of `function` in `library`. The library is loaded at its first
// request and stays loaded for the rest of the run. Throws the host's
// run-time error when the library cannot be loaded
// (host::errors::libraryNotFound) or does not export the function
// (host::errors::entryPointNotFound). Anything but an ordinary file in the
// library's place (a FIFO, a device, a folder) counts as no library, found
// without waiting on it.
void* resolve(std::string_view library, std::string_view function);

// Loads `library` as resolve does, ahead of its first request. A library
// that cannot be loaded is neither reported nor remembered: the request
// tries again and reports it.
void preload(std::string_view library);

}  // namespace loader
