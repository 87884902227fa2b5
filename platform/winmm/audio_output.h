// SPDX-License-Identifier: MIT
#pragma once
// Where the sound of a playback goes: a FluidSynth audio driver (the
// system's sound) or a WAV file written in real time.

#include "playback.h"
#include "service_settings.h"
#include "synthesizer.h"

#include <memory>

namespace winmm {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // Whether the output has stopped taking sound for good, as when its
    // sound server went away: nothing the playback renders is heard.
    virtual bool lost() const { return false; }
};

// Opens the first output of `settings.drivers` that opens and starts it
// rendering `playback`. Throws Failure{Error::noAudioOutput} naming the
// drivers when none does, or Failure{Error::outOfMemory} when none does and
// no thread can start; the WAV output throws its own failures
// (wav_file_output.h).
std::unique_ptr<AudioOutput> openAudioOutput(const ServiceSettings& settings, const Synthesizer& synthesizer,
                                             Playback& playback);

}  // namespace winmm
