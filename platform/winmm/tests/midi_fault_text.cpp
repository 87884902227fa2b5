// SPDX-License-Identifier: MIT
#include "midi_fault_text.h"

namespace winmm_test {

// Maps each fault to a fixed English phrase, so that a failed expectation prints words instead of
// an enumerator's number. Each result is a string literal, so the pointer stays valid for the
// whole run and the caller must not free it.
const char* midiFaultText(winmm::MidiFault fault)
{
    // There is no default label, so a compiler with switch warnings on can point out an enumerator
    // that was added without a text here.
    switch (fault) {
    case winmm::MidiFault::none:
        return "no fault";
    case winmm::MidiFault::tooLarge:
        return "the file is larger than the reader takes";
    case winmm::MidiFault::notAMidiFile:
        return "the file does not begin with a MIDI header";
    case winmm::MidiFault::chunkBeyondFile:
        return "a chunk runs past the end of the file";
    case winmm::MidiFault::shortHeader:
        return "the header chunk is shorter than six bytes";
    case winmm::MidiFault::unsupportedFormat:
        return "the format is neither 0 nor 1";
    case winmm::MidiFault::badTrackCount:
        return "no tracks, or more than one track in format 0";
    case winmm::MidiFault::zeroDivision:
        return "the division is 0 ticks per quarter note";
    case winmm::MidiFault::smpteDivision:
        return "the division is in frames per second";
    case winmm::MidiFault::trackCountMismatch:
        return "the file ends before its declared number of tracks";
    case winmm::MidiFault::noEndOfTrack:
        return "a track has no end-of-track event";
    case winmm::MidiFault::quantityTooLong:
        return "a delta time or length is longer than four bytes";
    case winmm::MidiFault::runningStatusWithoutStatus:
        return "a data byte stands where a status belongs, with no status before it";
    case winmm::MidiFault::statusInsideMessage:
        return "a status byte stands where a data byte belongs";
    case winmm::MidiFault::statusNotInFile:
        return "a status that has no place in a file";
    case winmm::MidiFault::eventBeyondTrack:
        return "an event runs past the end of its track";
    case winmm::MidiFault::wrongMetaLength:
        return "an end-of-track or tempo event has the wrong length";
    case winmm::MidiFault::longerThanADay:
        return "the tune lasts more than a day";
    }
    // Reached only by a value that matches no case above, such as an integer cast to the
    // enumeration. Without this return the function would run off its end, which is undefined
    // behaviour.
    return "an unknown fault";
}

}  // namespace winmm_test
