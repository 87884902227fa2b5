// SPDX-License-Identifier: MIT
// Fuzzes the MIDI reader alone, many times faster than the whole open path:
// a file is either read into a tune or refused with a named fault, and a
// tune's events are in time order with their system-exclusive bytes in it.
#include "platform/winmm/midi_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const winmm::MidiReading reading = winmm::readMidiFile({data, size});
    if (reading.tune.has_value() == (reading.fault != winmm::MidiFault::none))
        std::abort();
    if (!reading.tune)
        return 0;
    uint64_t last = 0;
    for (const winmm::MidiEvent& event : reading.tune->events) {
        if (event.micros < last || uint64_t(event.sysexBegin) + event.sysexSize > reading.tune->sysex.size())
            std::abort();
        last = event.micros;
    }
    return 0;
}
