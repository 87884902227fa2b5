#include "synthesizer.h"

#include "error_codes.h"
#include "silence_sound_libraries.h"
#include "soundfont_check.h"

#include <libinstpatch/libinstpatch.h>

namespace winmm {

namespace {

// FluidSynth initialises libinstpatch with every synthesizer it makes and
// closes it with every one it deletes. Each fresh initialisation registers
// libinstpatch's types' properties anew and loses the old ones, about 2.6 kB
// a synthesizer. The initialisation is counted, so one held for the life of
// the process leaves FluidSynth's own pairs with nothing to redo.
void holdInstrumentPatchLibrary()
{
    static const bool held = (ipatch_init(), true);
    (void)held;
}

}  // namespace

Synthesizer::Synthesizer(const std::vector<std::string>& soundfonts)
{
    silenceSoundLibraries();
    holdInstrumentPatchLibrary();
    settings_ = new_fluid_settings();
    if (!settings_)
        throw Failure{Error::outOfMemory};
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        delete_fluid_settings(settings_);
        throw Failure{Error::outOfMemory};
    }
    Error failure = Error::noSoundfont;
    for (const std::string& soundfont : soundfonts) {
        const SoundfontCheck check = checkSoundfont(soundfont);
        if (check == SoundfontCheck::sound && fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED)
            return;
        if (check == SoundfontCheck::broken)
            failure = Error::invalidSoundfont;
    }
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    throw Failure{failure};
}

Synthesizer::~Synthesizer()
{
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

}  // namespace winmm
