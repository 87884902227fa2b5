/*
 * Gives FluidSynth and the ALSA library empty message handlers, installed once per process through
 * call_once, so that a simultaneous second caller waits until they are in place.
 */
#include "quiet_logging.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <mutex>

namespace winmm {

namespace {

void discardFluidMessage(int, const char*, void*) {}

void discardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void silenceSoundLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
            fluid_set_log_function(level, discardFluidMessage, nullptr);
        snd_lib_error_set_handler(discardAlsaMessage);
    });
}

}  // namespace winmm
