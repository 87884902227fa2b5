// SPDX-License-Identifier: MIT
#pragma once
// The playing of one tune on one synthesizer: where the tune stands, whether
// it plays, and the rendering of its sound.
//
// Commands come from the caller's thread, rendering from the audio output's
// thread; one lock keeps them apart. Time is counted in frames of the
// synthesizer's sample rate, so the position is exactly what was rendered.
//
// A render call sends at most maxEventsPerRender events, so that it holds
// the lock for a bounded time whatever the tune holds: where more events
// fall on one moment, the tune stands still for a period while the rest
// follow in the next ones. A command (play, stop, pause, resume, seek,
// release) does not wait for the period to end: rendering gives way to it
// between two events or two pieces of sound, and what is left of the period
// is silence.
//
// When the tune reaches the end of its play, every channel's notes and
// pedals are released and the sound dies away for at most maxTailMs (until
// it is silent); then the synthesizer is cut off and only silence follows.
// The mode is "stopped" from the end of the play on; stop, seek and play
// cut the dying sound off at once.

#include "midi_file.h"

#include <fluidsynth.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

namespace winmm {

enum class Mode { stopped, playing, paused };

class Playback {
public:
    static constexpr size_t maxEventsPerRender = 1000;
    static constexpr uint64_t maxTailMs = 3000;

    Playback(Tune tune, fluid_synth_t* synth, int sampleRate);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    // Plays from `fromMs` (default: where the tune stands) to `toMs`
    // (default: the end). Throws Failure{Error::outOfRange} for a position
    // beyond the end or `fromMs` after `toMs`.
    void play(std::optional<uint64_t> fromMs, std::optional<uint64_t> toMs);
    void stop();
    void pause();   // only while playing
    void resume();  // only while paused
    // Stops and moves to `ms`; throws Failure{Error::outOfRange} beyond the end.
    void seek(uint64_t ms);
    void waitWhilePlaying();

    Mode mode() const;
    uint64_t positionMs() const;
    uint64_t lengthMs() const;

    // For an output that writes only what sounds: waits until the tune
    // plays or its end dies away, then renders up to `frames` stereo frames
    // into `interleaved`, hands their count to `deliver` before any command
    // can follow (so that nothing comes out after a stop has returned), and
    // returns it; returns 0 once release() was called.
    size_t awaitAndRender(int16_t* interleaved, size_t frames, const std::function<void(size_t)>& deliver);
    // For an output that sounds all the time: renders `frames` frames, the
    // tune where it plays, its end dying away, and silence around them.
    void render(float* left, float* right, size_t frames);
    // Wakes awaitAndRender for good; the output is closing.
    void release();

private:
    // Holds the lock for a command, which rendering gives way to; wakes the
    // waiters when the command is done.
    class Command {
    public:
        explicit Command(Playback& playback);
        ~Command();

    private:
        Playback& playback_;
        std::unique_lock<std::mutex> lock_;
    };

    bool commandWaiting() const { return commandsWaiting_.load(std::memory_order_relaxed) > 0; }
    uint64_t frameAt(uint64_t micros) const;
    uint64_t framesOfMs(uint64_t ms) const;
    void locate(uint64_t frame);
    void silence();
    void send(const MidiEvent& event);
    // Releases every note and pedal and lets the sound die away.
    void endPlay();
    // Renders while the tune plays or dies away, at most `frames` frames;
    // returns how many. `write(offset, count)` renders the sound and returns
    // its peak level, from 0 to 1. With `endsAtEnd` the frames rendered stop
    // where the tune ends, so that a long block holds nothing past it.
    template <class Write>
    size_t renderSounding(size_t frames, bool endsAtEnd, Write write);

    const Tune tune_;
    fluid_synth_t* const synth_;
    const int sampleRate_;
    const uint64_t lengthFrames_;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::atomic<int> commandsWaiting_{0};  // commands that wait for the lock
    Mode mode_ = Mode::stopped;
    uint64_t position_ = 0;  // frames from the start
    uint64_t end_ = 0;       // where the current play ends
    size_t next_ = 0;        // the next event to send
    uint64_t tail_ = 0;      // frames the end may still die away
    bool released_ = false;
};

}  // namespace winmm
