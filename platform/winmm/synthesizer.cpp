#include "synthesizer.h"

#include "error_codes.h"
#include "quiet_logging.h"

#include <libinstpatch/libinstpatch.h>
#include <omp.h>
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
    // Samples are read when a preset first plays, not all at load, and 64
    // voices are plenty for one tune: together they halve the memory held.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    synth_ = new_fluid_synth(settings_);
    if (!synth_) {
        delete_fluid_settings(settings_);
        throw Failure{Error::outOfMemory};
    }
    // The loader would start a team of spinning threads, one per processor,
    // that costs more to start than the reading it shares.
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    for (const std::string& soundfont : soundfonts)
        if (isOrdinaryFile(soundfont) && fluid_synth_sfload(synth_, soundfont.c_str(), 1) != FLUID_FAILED) {
            omp_set_num_threads(threads);
            return;
        }
    omp_set_num_threads(threads);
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
