// SPDX-License-Identifier: MIT
#pragma once
// The result codes of media-control commands. 0 is success; each failure has
// its own code and its own text (error_texts.cpp). A failure of the sound's
// set-up also says what failed: the files or drivers it tried, which the
// text names together with the setting that chooses them.

#include <cstdint>
#include <string>
#include <vector>

namespace winmm {

enum class Error : int32_t {
    none = 0,
    unknownCommand = 1,       // the first word names no command
    missingArgument = 2,      // a device name, keyword or value is missing
    extraArgument = 3,        // a word the command does not take
    unknownAlias = 4,         // no device is open under that name
    aliasInUse = 5,           // a device is already open under that name
    fileNotFound = 6,         // the element is not an ordinary file that can be read
    invalidMidiFile = 7,      // the file is not a Standard MIDI File this service plays
    noSoundfont = 8,          // the soundfont cannot be loaded
    noAudioOutput = 9,        // no audio output opens
    deviceBusy = 10,          // the one sequencer is already open under another name
    unknownDeviceType = 11,   // neither the type nor the file's extension names a device
    invalidNumber = 12,       // a position or value is not a whole number
    outOfRange = 13,          // a position beyond the tune's end, or "from" after "to"
    unknownTimeFormat = 14,   // a time format other than milliseconds
    outOfMemory = 15,         // the service ran out of memory
    invalidSoundfont = 16,    // the soundfont's structure is broken or declares too much
    audioFileRefused = 17,    // the WAV output's file is a link, or not an ordinary file
    audioFolderMissing = 18,  // the folder of the WAV output's file does not exist
};

// What a failed set-up tried, named in its text.
enum class Subject {
    none,            // nothing to name
    soundfonts,      // the soundfont files tried (MADO_SOUNDFONT)
    drivers,         // the audio drivers tried (MADO_AUDIO_DRIVER)
    audioFile,       // the WAV output's file (MADO_AUDIO_FILE)
    audioFileUnset,  // the WAV output was chosen and MADO_AUDIO_FILE is not set
};

// A failure of a command, thrown inside the service and returned as its code.
struct Failure {
    Error error;
    Subject subject = Subject::none;
    std::vector<std::string> names = {};  // the files or drivers, as the system names them
};

}  // namespace winmm
