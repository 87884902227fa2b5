// SPDX-License-Identifier: MIT
// Fuzzes the command-string interpreter: each line of the input is one
// command, sent in order; every device is closed afterwards. The target
// works in the environment's folder, which holds tune.mid, a 5 ms tune, so
// that devices really open. libFuzzer reads corpus folders after the first
// input has run: name them by absolute path.
#include "fuzz_environment.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = [] {
        std::filesystem::current_path(fuzz_winmm::environment());
        return true;
    }();
    (void)entered;
    const std::string input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string::npos)
            end = input.size();
        // A NUL ends the command, as it ends the caller's string.
        fuzz_winmm::sendCommand(input.substr(start, end - start).c_str());
        start = end + 1;
    }
    fuzz_winmm::sendCommand("close all");
    return 0;
}
