// SPDX-License-Identifier: MIT
#pragma once
// Lets FluidSynth load a cut soundfont (see soundfont_subset.h) under a name
// of its own, through file callbacks that read the cut instead of a file.
// The callbacks carry no context, so the cuts being served are found by
// name in a table of the process.

#include "soundfont_subset.h"

#include <fluidsynth.h>

#include <string>

namespace winmm {

// Serves `subset` under the name it returns for as long as it lives; the
// name goes to fluid_synth_sfload of a synthesizer that has
// addSubsetLoader. The subset must outlive the synthesizer: with FluidSynth's
// defaults it reads the samples while it loads, but a synthesizer that loads
// them as they first sound reads them long after.
class ServedSubset {
public:
    explicit ServedSubset(SoundfontSubset subset);
    ServedSubset(const ServedSubset&) = delete;
    ServedSubset& operator=(const ServedSubset&) = delete;
    ~ServedSubset();

    const std::string& name() const { return name_; }

private:
    const SoundfontSubset subset_;
    std::string name_;
};

// Adds to `synth` a soundfont loader that opens served subsets by name
// (and nothing else: other names go on to FluidSynth's own loader).
void addSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings);

}  // namespace winmm
