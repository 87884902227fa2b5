// SPDX-License-Identifier: MIT
// Fuzzes the whole open path of a MIDI file: the input is written to a file
// and opened as a sequencer; a file that opens is measured, played for a
// moment and closed.
#include "fuzz_environment.h"

#include <cstddef>
#include <cstdint>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string file = fuzz_winmm::environment() + "/input.mid";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    if (fuzz_winmm::sendCommand("open \"" + file + "\" alias input") == 0) {
        fuzz_winmm::sendCommand("status input length");
        fuzz_winmm::sendCommand("play input");
        fuzz_winmm::sendCommand("status input position");
        fuzz_winmm::sendCommand("close input");
    }
    return 0;
}
