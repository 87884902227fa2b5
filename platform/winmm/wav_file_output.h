// SPDX-License-Identifier: MIT
#pragma once
// An audio output that writes what is played to a WAV file (16-bit stereo
// PCM), paced to real time as a sound card would take it: a thread renders
// one block at a time and writes it no sooner than its time has come. A
// block is long enough (about 93 ms) that the wake-ups and writes it costs
// stay small beside the rendering, and short enough that a stop ends the
// sound within it. Each wake-up finds the synthesizer's state gone cold
// from the processor's caches: at half this length the rendering itself
// costs a tenth more. Only the time while the tune sounds is written, so a tune played to its end
// gives a file of the tune's length and the dying away of its last notes.
// The header is brought up to date after every block, so the file is
// complete at any moment. When a write fails (a full disk), no more is
// written, and the file keeps a header that claims only the sound it holds.

#include "audio_output.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace winmm {

class WavFileOutput : public AudioOutput {
public:
    static constexpr size_t blockFrames = 4096;

    // Creates (or empties) `path`; throws Failure{Error::audioFileRefused}
    // when it is a link or not an ordinary file (a FIFO, a device, a folder)
    // or has other names, Failure{Error::audioFolderMissing} when its folder
    // does not exist, Failure{Error::noAudioOutput} when it is empty, cannot
    // be made or takes not even its header, each naming the file (or the
    // setting, when empty), and Failure{Error::outOfMemory} when its thread
    // cannot start.
    WavFileOutput(const std::string& path, Playback& playback, int sampleRate);
    ~WavFileOutput() override;

private:
    void run();
    // False when the header could not be written whole.
    bool writeHeader(uint32_t dataBytes);
    // After a failed write: leaves a file of the header and `dataBytes` of
    // sound, with a header that says so.
    void keepHeaderTrue(uint32_t dataBytes);

    Playback& playback_;
    const int sampleRate_;
    int fd_ = -1;
    // Wakes the writer from its pacing wait when the output closes, so that
    // closing does not wait out the block being timed.
    std::mutex mutex_;
    std::condition_variable closing_;
    bool closed_ = false;
    std::thread writer_;
};

}  // namespace winmm
