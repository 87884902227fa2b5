// SPDX-License-Identifier: MIT
#pragma once
// A Standard MIDI File, read and checked by our own bounds-checked reader.
//
// The reader takes formats 0 and 1 with a division in ticks per quarter
// note. It refuses, without reading past the end or allocating more than a
// small multiple of the file's size, every file whose structure is broken,
// and names the fault (MidiFault below). Running status carries across
// system-exclusive and meta events, as tolerant readers take it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace winmm {

// Files larger than this are refused unread.
inline constexpr size_t maxMidiFileSize = 2 * 1024 * 1024;

// Why the reader refuses a file.
enum class MidiFault : uint8_t {
    none,
    tooLarge,                    // larger than maxMidiFileSize
    notAMidiFile,                // no header chunk at the start
    chunkBeyondFile,             // a chunk's header or declared length runs past the end of the file
    shortHeader,                 // a header chunk of fewer than six bytes
    unsupportedFormat,           // a format other than 0 and 1
    badTrackCount,               // no tracks, or more than one in format 0
    zeroDivision,                // 0 ticks per quarter note
    smpteDivision,               // a division in frames per second
    trackCountMismatch,          // the file ends before the declared number of tracks
    noEndOfTrack,                // a track ends without its end-of-track event
    quantityTooLong,             // a delta time or length of more than four bytes
    runningStatusWithoutStatus,  // a data byte where a status belongs, with no status before it
    statusInsideMessage,         // a status byte where a data byte belongs
    statusNotInFile,             // a status that has no place in a file (system common or real time)
    eventBeyondTrack,            // an event runs past the end of its track
    wrongMetaLength,             // an end-of-track or tempo event of the wrong length
    longerThanADay,              // a tune that lasts more than 24 hours
};

struct MidiEvent {
    uint64_t micros = 0;  // time from the start of the tune
    uint8_t status = 0;   // a channel message 0x80..0xEF, or 0xF0 for system exclusive
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint32_t sysexBegin = 0;  // a system-exclusive message's bytes in Tune::sysex,
    uint32_t sysexSize = 0;   // without the leading 0xF0 and the closing 0xF7
};

struct Tune {
    std::vector<MidiEvent> events;  // in time order; at equal times, in the order of the file
    std::vector<uint8_t> sysex;
    uint64_t lengthMicros = 0;  // the time of the last end of track
};

struct MidiReading {
    std::optional<Tune> tune;           // the tune, when the reader takes the file
    MidiFault fault = MidiFault::none;  // otherwise, why not
};

MidiReading readMidiFile(std::span<const uint8_t> file);

}  // namespace winmm
