// SPDX-License-Identifier: MIT
#pragma once
// The sequencer device: one Standard MIDI File opened for playing through
// FluidSynth on the audio output of the service's settings.
//
// Opening checks, in this order, that the file can be read, that it is a
// MIDI file, that the soundfont loads and that an audio output opens, and
// throws the Failure of the first that does not hold. Destroying the device
// stops the sound at once and frees the playback, the audio output and the
// synthesizer, without waiting on the sound system: an audio driver lets go
// of its sound server in the background (driver_output.h).

#include "audio_output.h"
#include "playback.h"
#include "service_settings.h"
#include "synthesizer.h"

#include <memory>
#include <string>

namespace winmm {

class SequencerDevice {
public:
    SequencerDevice(const std::string& file, const ServiceSettings& settings);
    SequencerDevice(const SequencerDevice&) = delete;
    SequencerDevice& operator=(const SequencerDevice&) = delete;
    ~SequencerDevice();

    // The playback, for every command but closing. Throws
    // Failure{Error::noAudioOutput} once the audio output is lost (its sound
    // server went away while the tune played): the device can then only be
    // closed.
    Playback& playback();

private:
    SequencerDevice(Tune tune, const ServiceSettings& settings);

    Synthesizer synthesizer_;
    Playback playback_;
    std::unique_ptr<AudioOutput> output_;
};

// The tune in `file`. Throws Failure{Error::fileNotFound} when the file is
// not an ordinary file that can be read, Failure{Error::invalidMidiFile} when
// it is not a MIDI file that the reader takes.
Tune readTuneFile(const std::string& file);

}  // namespace winmm
