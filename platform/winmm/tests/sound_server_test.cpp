// SPDX-License-Identifier: MIT
// Sound through a real sound server, a PulseAudio server of the test's own:
// what is played is heard at the server, and stopping or closing never
// waits on the server, whether it plays along, hangs (stopped) or dies.
#include "service_fixture.h"
#include "sound_server.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using winmm_test::send;
using winmm_test::SoundServer;

constexpr int32_t noAudioOutput = 9;
// What a stop or close may take: far below what waiting on a server costs
// (half a second when it plays along, for ever when it hangs).
constexpr auto promptly = 50ms;
// A sink monitor's peak above this is sound; at or below it, silence.
constexpr int silent = 8;

std::string openCommand() { return "open " + winmm_test::midiFile("good/tune_3000ms.mid").string() + " alias tune"; }

struct Timed {
    int32_t code;
    Clock::duration took;
};

Timed timed(const char* command)
{
    const Clock::time_point start = Clock::now();
    const int32_t code = send(command).code;
    return {code, Clock::now() - start};
}

class ThroughSoundServer : public winmm_test::ServiceTest {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        ::setenv("MADO_AUDIO_DRIVER", "pulseaudio", 1);
        server_ = std::make_unique<SoundServer>(folder() / "server");
        ::setenv("PULSE_SERVER", server_->address().c_str(), 1);
    }

    void TearDown() override
    {
        ServiceTest::TearDown();
        server_.reset();
        ::unsetenv("PULSE_SERVER");
    }

    SoundServer& server() { return *server_; }

    void replaceServer()
    {
        server_ = std::make_unique<SoundServer>(folder() / "new-server");
        ::setenv("PULSE_SERVER", server_->address().c_str(), 1);
    }

private:
    std::unique_ptr<SoundServer> server_;
};

enum class Trouble { none, hangs, dies };

struct Row {
    const char* name;
    Trouble trouble;
    int32_t stopCode;
};

class WhateverTheServerDoes : public ThroughSoundServer, public ::testing::WithParamInterface<Row> {};

TEST_P(WhateverTheServerDoes, StopAndCloseReturnAtOnceAndTheServicePlaysAgain)
{
    const Row& row = GetParam();
    ASSERT_EQ(send(openCommand()).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    std::this_thread::sleep_for(300ms);
    // A hung server wakes after a while, so that a close that waits on it
    // shows as slow rather than hanging the test.
    std::thread waking;
    if (row.trouble == Trouble::hangs) {
        server().pause();
        waking = std::thread([this] {
            std::this_thread::sleep_for(1500ms);
            server().resume();
        });
        std::this_thread::sleep_for(200ms);
    }
    if (row.trouble == Trouble::dies) {
        server().kill();
        int32_t code = 0;
        for (int i = 0; i < 100 && code == 0; ++i) {
            std::this_thread::sleep_for(20ms);
            code = send("status tune mode").code;
        }
        EXPECT_EQ(code, noAudioOutput) << "the lost server goes unreported";
    }
    const Timed stop = timed("stop tune");
    EXPECT_EQ(stop.code, row.stopCode);
    EXPECT_LT(stop.took, promptly);
    const Timed close = timed("close tune");
    EXPECT_EQ(close.code, 0);
    EXPECT_LT(close.took, promptly);
    if (waking.joinable())
        waking.join();
    if (row.trouble == Trouble::dies)
        replaceServer();
    ASSERT_EQ(send(openCommand()).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    EXPECT_GT(server().recordedPeak(1.0), 300) << "the tune is not heard at the server";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, WhateverTheServerDoes,
                         ::testing::Values(Row{"PlaysAlong", Trouble::none, 0}, Row{"Hangs", Trouble::hangs, 0},
                                           Row{"Dies", Trouble::dies, noAudioOutput}),
                         [](const ::testing::TestParamInfo<Row>& test) { return std::string(test.param.name); });
// clang-format on

class Silencing : public ThroughSoundServer, public ::testing::WithParamInterface<const char*> {};

TEST_P(Silencing, NothingIsHeardAfterTheCommand)
{
    ASSERT_EQ(send(openCommand()).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(send(GetParam()).code, 0);
    // What the server held already plays out within its latency.
    std::this_thread::sleep_for(300ms);
    EXPECT_LE(server().recordedPeak(0.5), silent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Commands, Silencing, ::testing::Values("stop tune", "close tune"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                             return std::string(test.param).substr(0, std::string(test.param).find(' '));
                         });
// clang-format on

TEST_F(ThroughSoundServer, TheProcessEndsWhileTheServerHangs)
{
    // The helper plays for 300 ms and returns from main with the tune open;
    // the server hangs from the moment the helper's stream appears.
    const std::string tune = winmm_test::midiFile("good/tune_3000ms.mid").string();
    char* const argv[] = {const_cast<char*>(MADO_TEST_PLAY_AND_EXIT), const_cast<char*>(tune.c_str()), nullptr};
    pid_t helper;
    ASSERT_EQ(::posix_spawn(&helper, argv[0], nullptr, nullptr, argv, environ), 0);
    for (int i = 0; i < 250 && server().streams() == 0; ++i)
        std::this_thread::sleep_for(20ms);
    server().pause();
    const Clock::time_point hung = Clock::now();
    // A helper that waits on the server for good is let go after a while.
    int status = 0;
    while (::waitpid(helper, &status, WNOHANG) == 0) {
        if (Clock::now() - hung > 10s) {
            server().resume();
            ::waitpid(helper, &status, 0);
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_LT(Clock::now() - hung, 6s) << "the end of the process waits on the server";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
