#pragma once
// A Standard MIDI File, read and checked by our own bounds-checked reader.
//
// The reader takes formats 0 and 1 with a division in ticks per quarter
// note. It refuses, without reading past the end or allocating more than a
// small multiple of the file's size, every file whose structure is broken:
// a missing or short header, a division of 0 or in SMPTE frames, a track
// count that the chunks do not match, a chunk length that overruns the file,
// a delta time or length of more than four bytes, a data byte where a status
// byte belongs with no running status to repeat, a status that has no place
// in a file, a track that does not close with its end-of-track event, and a
// tune longer than a day.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace winmm {

// Files larger than this are refused unread.
inline constexpr size_t maxMidiFileSize = 2 * 1024 * 1024;

struct MidiEvent {
    uint64_t micros = 0;      // time from the start of the tune
    uint8_t status = 0;       // a channel message 0x80..0xEF, or 0xF0 for system exclusive
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t sysexBegin = 0;  // a system-exclusive message's bytes in Tune::sysex,
    uint32_t sysexSize = 0;   // without the leading 0xF0 and the closing 0xF7
};

struct Tune {
    std::vector<MidiEvent> events;  // in time order; at equal times, in the order of the file
    std::vector<uint8_t> sysex;
    uint64_t lengthMicros = 0;      // the time of the last end of track
};

// The tune in `file`, or nothing when the file is not one this reader takes.
std::optional<Tune> readMidiFile(std::span<const uint8_t> file);

}  // namespace winmm
