// SPDX-License-Identifier: MIT
#pragma once
// The system's sound through a FluidSynth audio driver, which calls back
// from a thread of its own for every period it needs.
//
// Closing waits on the sound system only a few milliseconds. The callback is
// cut off from the playback at once, so that only silence is rendered from
// then on, and the driver is deleted on the teardown thread
// (teardown_thread.h): deleting it waits for its thread, which may be
// blocked writing to a sound server that is slow, stopped or hung. The playback and the synthesizer can go at once,
// since the driver's thread no longer reaches them, and FluidSynth's drivers
// read their settings only while they open.
//
// When the driver's thread ends while the output is open, the driver has
// given up on its sound system (its sound server went away): the output is
// lost, and the playback is stopped, since none of it can be heard.

#include "audio_output.h"

#include <fluidsynth.h>

#include <memory>

namespace winmm {

class DriverFeed;

class DriverOutput : public AudioOutput {
public:
    // The driver that `settings` name, rendering `playback`; null when it
    // does not open.
    static std::unique_ptr<DriverOutput> open(fluid_settings_t* settings, Playback& playback);
    ~DriverOutput() override;

    bool lost() const override;

private:
    DriverOutput(fluid_audio_driver_t* driver, std::shared_ptr<DriverFeed> feed);

    fluid_audio_driver_t* const driver_;
    const std::shared_ptr<DriverFeed> feed_;
};

}  // namespace winmm
