#include "synthesizer.h"

#include "error_codes.h"
#include "quiet_logging.h"

#include <sys/stat.h>

namespace winmm {

namespace {

// Only an ordinary file is handed to the loader, which would wait forever
// for a writer to a FIFO of that name.
bool isOrdinaryFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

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
        if (isOrdinaryFile(soundfont) && fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED)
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
