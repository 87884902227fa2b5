// SPDX-License-Identifier: MIT
#pragma once
// The sequencer device: one Standard MIDI File opened for playing through
// FluidSynth on the audio output of the service's settings.
//
// Opening checks, in this order, that the file can be read, that it is a
// MIDI file, that the soundfont loads and that an audio output opens, and
// throws the Failure of the first that does not hold. Destroying the device
// stops the sound and frees everything: playback, audio output, then the
// synthesizer.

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

    Playback& playback() { return playback_; }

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
