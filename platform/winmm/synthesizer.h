// SPDX-License-Identifier: MIT
#pragma once
// A FluidSynth synthesizer with a General MIDI soundfont loaded, and the
// settings it was made with (an audio driver is made from the same ones).

#include "subset_loader.h"

#include <fluidsynth.h>

#include <memory>
#include <string>
#include <vector>

namespace winmm {

class Synthesizer {
public:
    static constexpr int sampleRate = 44100;

    // Loads the first of `soundfonts` that is an ordinary file, passes
    // checkSoundfont and loads. When none does, throws
    // Failure{Error::invalidSoundfont} if one was refused by the check,
    // Failure{Error::noSoundfont} otherwise, either naming `soundfonts`. Only the presets of `choices`
    // (see soundfont_subset.h) are loaded, unless the soundfont cannot be
    // cut.
    Synthesizer(const std::vector<std::string>& soundfonts, const TuneChoices& choices);
    Synthesizer(const Synthesizer&) = delete;
    Synthesizer& operator=(const Synthesizer&) = delete;
    ~Synthesizer();

    fluid_synth_t* synth() const { return synth_; }
    fluid_settings_t* settings() const { return settings_; }

private:
    // Whether `soundfont` loaded, cut to `choices` where it can be.
    bool load(const std::string& soundfont, const TuneChoices& choices);

    std::unique_ptr<ServedSubset> subset_;  // read by the synthesizer until it goes
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
};

}  // namespace winmm
