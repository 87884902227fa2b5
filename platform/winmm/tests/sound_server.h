// SPDX-License-Identifier: MIT
#pragma once
// A PulseAudio server of a test's own: one null sink, which plays to
// nothing but can be recorded from, reached through a socket in the test's
// folder, with the server's home, runtime folder and log there too. The
// test can stop the server (SIGSTOP), let it go on, or kill it, as a sound
// server that hangs or dies would do to the service.

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace winmm_test {

class SoundServer {
public:
    // Starts the server in `folder` (made when missing) and waits until its
    // socket answers. Throws std::runtime_error, with the server's log, when
    // it does not start: the tests of sound through the system need it.
    explicit SoundServer(const std::filesystem::path& folder);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // The server's address, for PULSE_SERVER.
    std::string address() const { return "unix:" + socket_.string(); }

    void pause();
    void resume();
    // Kills the server at once, as a crash would.
    void kill();

    // The streams that clients play to the sink.
    int streams() const;

    // The peak of the 16-bit samples that the sink plays over `seconds`,
    // recorded from its monitor; -1 when nothing could be recorded.
    int recordedPeak(double seconds) const;

private:
    std::string log() const;

    std::filesystem::path folder_;
    std::filesystem::path socket_;
    pid_t pid_ = -1;
};

}  // namespace winmm_test
