// SPDX-License-Identifier: MIT
#include "playback.h"

#include "error_codes.h"

#include <algorithm>
#include <cmath>

namespace winmm {

namespace {

// A peak below this, about -80 dB, with no voice left sounding, is silence.
constexpr float silentLevel = 1e-4f;

// Widening to float before fabs keeps the most negative 16-bit sample in range: -32768 against a
// full scale of 32768 gives exactly 1. A count of 0 gives 0.
template <class Sample>
float peakOf(const Sample* samples, size_t count, float fullScale)
{
    float peak = 0;
    for (size_t i = 0; i < count; ++i)
        peak = std::max(peak, std::fabs(static_cast<float>(samples[i])));
    return peak / fullScale;
}

}  // namespace

Playback::Playback(Tune tune, fluid_synth_t* synth, int sampleRate)
    : tune_(std::move(tune)),
      synth_(synth),
      sampleRate_(sampleRate),
      lengthFrames_(frameAt(tune_.lengthMicros))
{}

Playback::Command::Command(Playback& playback) : playback_(playback), lock_(playback.mutex_, std::defer_lock)
{
    // Counted before the lock is taken, so a renderer holding the mutex sees the command through
    // commandWaiting() and returns early. The count drops once the lock is held, because from then
    // on the mutex itself keeps rendering out.
    ++playback_.commandsWaiting_;
    lock_.lock();
    --playback_.commandsWaiting_;
}

// Runs also when the command throws. The mutex is still held here, as lock_ is destroyed after
// this body, so woken waiters test their conditions once the command is complete.
Playback::Command::~Command() { playback_.changed_.notify_all(); }

// Multiplies before dividing and rounds down: at 44100 Hz, 1000 microseconds are 44 frames. Event
// times and the tune's length both go through here, so they compare on the same grid.
uint64_t Playback::frameAt(uint64_t micros) const { return micros * sampleRate_ / 1'000'000; }

uint64_t Playback::framesOfMs(uint64_t ms) const { return ms * sampleRate_ / 1000; }

void Playback::send(const MidiEvent& event)
{
    const int channel = event.status & 0x0F;
    switch (event.status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth_, channel, event.data1);
        break;
    case 0x90:
        // In MIDI a note-on with velocity 0 means note-off.
        if (event.data2 == 0)
            fluid_synth_noteoff(synth_, channel, event.data1);
        else
            fluid_synth_noteon(synth_, channel, event.data1, event.data2);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth_, channel, event.data1, event.data2);
        break;
    case 0xB0:
        fluid_synth_cc(synth_, channel, event.data1, event.data2);
        break;
    case 0xC0:
        fluid_synth_program_change(synth_, channel, event.data1);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth_, channel, event.data1);
        break;
    case 0xE0:
        // Two seven-bit halves, the low one first: data1 0x00 with data2 0x40 gives 8192, the
        // centre of the wheel.
        fluid_synth_pitch_bend(synth_, channel, event.data2 << 7 | event.data1);
        break;
    case 0xF0:
        fluid_synth_sysex(synth_, reinterpret_cast<const char*>(tune_.sysex.data() + event.sysexBegin),
                          static_cast<int>(event.sysexSize), nullptr, nullptr, nullptr, 0);
        break;
    }
}

// Moves to `frame` with the synthesizer in the state the tune has there:
// everything but the notes before that point is sent again.
void Playback::locate(uint64_t frame)
{
    fluid_synth_system_reset(synth_);
    next_ = 0;
    // The strict comparison leaves events that fall on `frame` itself, notes included, for
    // renderSounding, whose own test is <=. With both, no event is skipped or sent twice.
    for (; next_ < tune_.events.size() && frameAt(tune_.events[next_].micros) < frame; ++next_) {
        const uint8_t kind = tune_.events[next_].status & 0xF0;
        if (kind != 0x80 && kind != 0x90 && kind != 0xA0)
            send(tune_.events[next_]);
    }
    position_ = frame;
}

void Playback::silence()
{
    fluid_synth_all_sounds_off(synth_, -1);
    tail_ = 0;
}

// Called by renderSounding with the lock held. position_ stays at the end of the play; only mode_
// and tail_ change, which moves rendering from its first loop to its second.
void Playback::endPlay()
{
    constexpr int sustain = 64;
    constexpr int sostenuto = 66;
    // A pedal still down would hold notes past their release, and the tail would not die away.
    for (int channel = 0; channel < fluid_synth_count_midi_channels(synth_); ++channel) {
        fluid_synth_cc(synth_, channel, sustain, 0);
        fluid_synth_cc(synth_, channel, sostenuto, 0);
    }
    fluid_synth_all_notes_off(synth_, -1);
    tail_ = framesOfMs(maxTailMs);
    mode_ = Mode::stopped;
    changed_.notify_all();
}

void Playback::play(std::optional<uint64_t> fromMs, std::optional<uint64_t> toMs)
{
    const Command command(*this);
    const uint64_t from = fromMs ? framesOfMs(*fromMs) : position_;
    const uint64_t to = toMs ? framesOfMs(*toMs) : lengthFrames_;
    // Checked before anything changes, so a refused play leaves the current one running. The
    // limits are compared in milliseconds, as the caller gave them.
    if ((fromMs && *fromMs > lengthMs()) || (toMs && *toMs > lengthMs()) || from > to)
        throw Failure{Error::outOfRange};
    if (mode_ != Mode::playing)
        silence();
    // Without `fromMs`, a play from further on continues with the synthesizer's present
    // controllers and programs. At 0 the reset is needed, because events of the first frame may
    // already have been sent though no sound followed.
    if (fromMs || position_ == 0)
        locate(from);
    end_ = to;
    mode_ = Mode::playing;
}

void Playback::stop()
{
    const Command command(*this);
    silence();
    mode_ = Mode::stopped;
}

void Playback::pause()
{
    const Command command(*this);
    if (mode_ != Mode::playing)
        return;
    // Notes held at this moment do not come back on resume: next_ is already past their note-ons.
    // end_ is kept, so the resumed play ends where it was meant to.
    silence();
    mode_ = Mode::paused;
}

void Playback::resume()
{
    const Command command(*this);
    if (mode_ != Mode::paused)
        return;
    mode_ = Mode::playing;
}

void Playback::seek(uint64_t ms)
{
    const Command command(*this);
    if (ms > lengthMs())
        throw Failure{Error::outOfRange};
    silence();
    mode_ = Mode::stopped;
    locate(std::min(framesOfMs(ms), lengthFrames_));
}

void Playback::waitWhilePlaying()
{
    // Takes the plain lock rather than a Command, so that waiting here does not make rendering
    // give way. A pause ends the wait as well as a stop.
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return mode_ != Mode::playing || released_; });
}

Mode Playback::mode() const
{
    std::lock_guard lock(mutex_);
    return mode_;
}

uint64_t Playback::positionMs() const
{
    std::lock_guard lock(mutex_);
    // Frames round down; at the end the position is the length exactly.
    return position_ >= lengthFrames_ ? lengthMs() : position_ * 1000 / sampleRate_;
}

uint64_t Playback::lengthMs() const { return tune_.lengthMicros / 1000; }

// The caller holds the lock. The first loop alternates between sending the events due at position_
// and rendering up to the next event or the end; the second renders the dying sound, which does
// not move position_.
template <class Write>
size_t Playback::renderSounding(size_t frames, bool endsAtEnd, Write write)
{
    const auto due = [this] { return next_ < tune_.events.size() && frameAt(tune_.events[next_].micros) <= position_; };
    size_t done = 0;
    size_t sent = 0;
    while (mode_ == Mode::playing && done < frames && !commandWaiting()) {
        for (; due() && sent < maxEventsPerRender; ++next_, ++sent) {
            if (commandWaiting())
                return done;
            send(tune_.events[next_]);
        }
        // Still due after the loop means the quota is used up. position_ does not move while the
        // block is filled, so 2500 events on one frame take three calls: 1000, 1000 and 500.
        if (due()) {
            // Too many events at once: the tune stands still until the next
            // period sends the rest.
            write(done, frames - done);
            return frames;
        }
        // Tested after the due events are sent, so events on the last frame still reach the
        // synthesizer before its notes are released.
        if (position_ >= end_) {
            endPlay();
            if (endsAtEnd && done > 0)
                return done;
            break;
        }
        uint64_t until = end_;
        if (next_ < tune_.events.size())
            until = std::min(until, frameAt(tune_.events[next_].micros));
        // At least 1 here, since nothing is due and position_ is before end_. With 512 frames
        // wanted and the next event 300 frames away, 300 are written, the event is sent, and up to
        // 212 follow.
        const size_t count = static_cast<size_t>(std::min<uint64_t>(frames - done, until - position_));
        write(done, count);
        position_ += count;
        done += count;
    }
    while (tail_ > 0 && done < frames && !commandWaiting()) {
        const size_t count = static_cast<size_t>(std::min<uint64_t>(frames - done, tail_));
        const float peak = write(done, count);
        done += count;
        tail_ -= count;
        // Both conditions are needed: an effect can ring on after the last voice ends, and a voice
        // can be quiet for a moment. In 16-bit output a peak of 3 counts as silent, a peak of 4
        // does not.
        if (tail_ == 0 || (peak < silentLevel && fluid_synth_get_active_voice_count(synth_) == 0))
            silence();
    }
    return done;
}

size_t Playback::awaitAndRender(int16_t* interleaved, size_t frames, const std::function<void(size_t)>& deliver)
{
    const auto write = [&](size_t offset, size_t count) {
        int16_t* at = interleaved + 2 * offset;
        fluid_synth_write_s16(synth_, static_cast<int>(count), at, 0, 2, at, 1, 2);
        return peakOf(at, 2 * count, 32768.0f);
    };
    std::unique_lock lock(mutex_);
    while (true) {
        // While a command waits, this sleeps and frees the mutex for it; the command's notify then
        // brings the renderer back.
        changed_.wait(lock,
                      [this] { return released_ || (!commandWaiting() && (mode_ == Mode::playing || tail_ > 0)); });
        if (released_)
            return 0;
        // Nothing is rendered only when a command came first: it goes ahead.
        if (const size_t done = renderSounding(frames, true, write)) {
            deliver(done);
            return done;
        }
    }
}

void Playback::render(float* left, float* right, size_t frames)
{
    std::lock_guard lock(mutex_);
    const size_t done = renderSounding(frames, false, [&](size_t offset, size_t count) {
        fluid_synth_write_float(synth_, static_cast<int>(count), left + offset, 0, 1, right + offset, 0, 1);
        return std::max(peakOf(left + offset, count, 1.0f), peakOf(right + offset, count, 1.0f));
    });
    // Covers whatever was not rendered: a stopped tune, a finished tail, or a period cut short by
    // a command.
    std::fill(left + done, left + frames, 0.0f);
    std::fill(right + done, right + frames, 0.0f);
}

void Playback::release()
{
    const Command command(*this);
    released_ = true;
}

}  // namespace winmm
