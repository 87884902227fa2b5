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
// the first paint (declared_libraries.h). The first call resolves the address (see
// resolve.h) and throws the host's run-time error when the library or the
// function cannot be found; later calls reuse the address found. A failed
// lookup is tried again at the next call.

#include "declared_libraries.h"
#include "resolve.h"

#include <atomic>

namespace loader {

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
