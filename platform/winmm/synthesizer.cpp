// SPDX-License-Identifier: MIT
#include "synthesizer.h"

#include "error_codes.h"
#include "silence_sound_libraries.h"
#include "soundfont_check.h"

#include <libinstpatch/libinstpatch.h>
#include <malloc.h>
#include <omp.h>

namespace winmm {

namespace {

// FluidSynth initialises libinstpatch with every synthesizer it makes and
// closes it with every one it deletes. Each fresh initialisation registers
// libinstpatch's types' properties anew and loses the old ones, about 2.6 kB
// a synthesizer. The initialisation is counted, so one held for the life of
// the process leaves FluidSynth's own pairs with nothing to redo.
void holdInstrumentPatchLibrary()
{
    static const bool held = (quietlyInitialise(ipatch_init), true);
    (void)held;
}

}  // namespace

Synthesizer::Synthesizer(const std::vector<std::string>& soundfonts, const TuneChoices& choices)
{
    silenceSoundLibraries();
    holdInstrumentPatchLibrary();
    settings_ = new_fluid_settings();
    if (!settings_)
        throw Failure{Error::outOfMemory};
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    // Everything else is FluidSynth's default, so that a tune sounds as
    // FluidSynth renders it: its samples all read at load (read as a preset
    // first plays, a sample that ends unlooped runs on into the next one's
    // first frames, a click), and its full count of voices (fewer steal the
    // notes held under busy drums).
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        delete_fluid_settings(settings_);
        throw Failure{Error::outOfMemory};
    }
    addSubsetLoader(synth_, settings_);
    // The loader would start a team of spinning threads, one per processor,
    // that costs more to start than the reading it shares.
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    Error failure = Error::noSoundfont;
    for (const std::string& soundfont : soundfonts) {
        const SoundfontCheck check = checkSoundfont(soundfont);
        if (check == SoundfontCheck::sound && load(soundfont, choices)) {
            omp_set_num_threads(threads);
            // Reading the soundfont leaves about 1.4 MB of freed memory
            // that the allocator would keep for the life of the process.
            malloc_trim(0);
            return;
        }
        if (check == SoundfontCheck::broken)
            failure = Error::invalidSoundfont;
    }
    omp_set_num_threads(threads);
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    throw Failure{failure, Subject::soundfonts, soundfonts};
}

bool Synthesizer::load(const std::string& soundfont, const TuneChoices& choices)
{
    if (std::optional<SoundfontSubset> cut = subsetSoundfont(soundfont, choices)) {
        auto served = std::make_unique<ServedSubset>(std::move(*cut));
        if (fluid_synth_sfload(synth_, served->name().c_str(), 1) != FLUID_FAILED) {
            subset_ = std::move(served);
            return true;
        }
    }
    return fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED;
}

Synthesizer::~Synthesizer()
{
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

}  // namespace winmm
