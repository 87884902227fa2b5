#include "synthesizer.h"

#include "error_codes.h"
#include "quiet_logging.h"

namespace winmm {

Synthesizer::Synthesizer(const std::vector<std::string>& soundfonts)
{
    silenceSoundLibraries();
    settings_ = new_fluid_settings();
    if (!settings_)
        throw Failure{Error::outOfMemory};
    fluid_settings_setnum(settings_, "synth.sample-rate", sampleRate);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        delete_fluid_settings(settings_);
        throw Failure{Error::outOfMemory};
    }
    for (const std::string& soundfont : soundfonts)
        if (fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED)
            return;
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
    throw Failure{Error::noSoundfont};
}

Synthesizer::~Synthesizer()
{
    delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

}  // namespace winmm
