// SPDX-License-Identifier: MIT
#include "audio_output.h"

#include "driver_output.h"
#include "error_codes.h"
#include "silence_sound_libraries.h"
#include "wav_file_output.h"

#include <system_error>
#include <thread>

namespace winmm {

namespace {

// Every audio driver plays from a thread of its own. When none opens and
// not even a thread can be had, what is missing is memory (or the process's
// share of threads), not a sound device.
bool threadsCanStart()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

std::unique_ptr<AudioOutput> openAudioOutput(const ServiceSettings& settings, const Synthesizer& synthesizer,
                                             Playback& playback)
{
    silenceSoundLibraries();
    for (const std::string& driver : settings.drivers) {
        if (driver == fileDriver)
            return std::make_unique<WavFileOutput>(settings.audioFile, playback, Synthesizer::sampleRate);
        if (fluid_settings_setstr(synthesizer.settings(), "audio.driver", driver.c_str()) != FLUID_OK)
            continue;
        if (std::unique_ptr<DriverOutput> opened = DriverOutput::open(synthesizer.settings(), playback))
            return opened;
    }
    if (!threadsCanStart())
        throw Failure{Error::outOfMemory};
    throw Failure{Error::noAudioOutput, Subject::drivers, settings.drivers};
}

}  // namespace winmm
