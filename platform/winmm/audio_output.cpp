// SPDX-License-Identifier: MIT
#include "audio_output.h"

#include "error_codes.h"
#include "silence_sound_libraries.h"
#include "wav_file_output.h"

#include <system_error>
#include <thread>

namespace winmm {

namespace {

// The system's sound through a FluidSynth audio driver, which calls back
// for every period it needs.
class DriverOutput : public AudioOutput {
public:
    explicit DriverOutput(fluid_audio_driver_t* driver) : driver_(driver) {}
    ~DriverOutput() override { delete_fluid_audio_driver(driver_); }

    static int renderPeriod(void* playback, int frames, int, float*[], int channels, float* out[])
    {
        if (channels < 2)
            return FLUID_FAILED;
        static_cast<Playback*>(playback)->render(out[0], out[1], static_cast<size_t>(frames));
        return FLUID_OK;
    }

private:
    fluid_audio_driver_t* driver_;
};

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
        if (fluid_audio_driver_t* opened =
                new_fluid_audio_driver2(synthesizer.settings(), DriverOutput::renderPeriod, &playback))
            return std::make_unique<DriverOutput>(opened);
    }
    throw Failure{threadsCanStart() ? Error::noAudioOutput : Error::outOfMemory};
}

}  // namespace winmm
