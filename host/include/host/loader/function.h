// SPDX-License-Identifier: MIT
#pragma once
// A function of a system library, declared by library name and function
// name and looked up at its first call:
//
//     loader::Function<int32_t(const char*, char*, uint32_t, intptr_t)>
//         mciSendStringA{"winmm.dll", "mciSendStringA"};
//
//     int32_t code = mciSendStringA(command, buffer, 256, 0);
//
// Declaring it loads nothing, and notes the library for the warm-up after
// the first paint. The first call resolves the address and throws the
// host's run-time error when the library or the function cannot be found;
// later calls reuse the address found. A failed lookup is tried again at
// the next call.
//
// A declared library name ("winmm.dll", "kernel32", "MSIMG32.DLL") stands for
// the shared library lib<name>.so (lower case, without ".dll") in the
// program's library folder: MADO_BIN_TO_LIB relative to the folder that
// holds the program, the same in the build tree and after installation.

#include <atomic>
#include <string_view>

namespace loader {

// Notes `library` (a name that outlives the run, as a string literal does)
// for the warm-up: once the first window has been painted, one background
// thread loads each library declared, so that the first call finds it
// loaded; whether a library or function is missing is still told only by
// that call. A warm-up that cannot start (no thread can be had) is skipped.
void declareLibrary(const char* library);

// The address of `function` in `library`. The library is loaded at its first
// request and stays loaded for the rest of the run. Throws the host's
// run-time error when the library cannot be loaded
// (host::errors::libraryNotFound) or does not export the function
// (host::errors::entryPointNotFound). Anything but an ordinary file in the
// library's place (a FIFO, a device, a folder) counts as no library, found
// without waiting on it.
void* resolve(std::string_view library, std::string_view function);

template <class Signature>
class Function;

template <class Result, class... Arguments>
class Function<Result(Arguments...)> {
public:
    using Pointer = Result (*)(Arguments...);

    // Both names must outlive the declaration; string literals do.
    Function(const char* library, const char* function) : library_(library), function_(function)
    {
        declareLibrary(library);
    }

    Function(const Function&) = delete;
    Function& operator=(const Function&) = delete;

    Result operator()(Arguments... arguments) const { return address()(arguments...); }

private:
    Pointer address() const
    {
        Pointer found = address_.load(std::memory_order_acquire);
        if (!found) {
            found = reinterpret_cast<Pointer>(resolve(library_, function_));
            address_.store(found, std::memory_order_release);
        }
        return found;
    }

    const char* library_;
    const char* function_;
    mutable std::atomic<Pointer> address_{nullptr};
};

}  // namespace loader
