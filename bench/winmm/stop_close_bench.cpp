// SPDX-License-Identifier: MIT
// Time that "stop" and then "close" take while a tune plays, through the
// WAV output and through the sound server that PULSE_SERVER names (run it
// under bench/winmm/with_sound_server), interleaved: every round plays the
// tune once through each, so that both see the same load. Prints min,
// median and max in milliseconds.
//
//     bench/winmm/with_sound_server BUILD/bin/bench_winmm_stop_close [ROUNDS]
#include "service_interfaces/media_control.h"
#include "tests/support/private_folder.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int32_t send(const std::string& command)
{
    char reply[256];
    return mciSendStringA(command.c_str(), reply, sizeof reply, 0);
}

double millisecondsOf(const std::string& command)
{
    const Clock::time_point start = Clock::now();
    send(command);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Output {
    const char* name;
    const char* driver;
    std::vector<double> stops, closes;
};

void report(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("  %-6s min %8.3f  median %8.3f  max %8.3f ms\n", what, times.front(), times[times.size() / 2],
                times.back());
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 20;
    if (!std::getenv("PULSE_SERVER") || rounds < 1) {
        std::fprintf(stderr, "usage: bench/winmm/with_sound_server %s [ROUNDS]\n", argv[0]);
        return 2;
    }
    const test_support::PrivateFolder folder;
    const std::filesystem::path wav = folder / "out.wav";
    ::setenv("MADO_AUDIO_FILE", wav.c_str(), 1);
    ::unsetenv("MADO_SOUNDFONT");
    const std::string open = std::string("open \"") + MADO_BENCH_TUNE + "\" alias tune";
    Output outputs[] = {{"WAV file", "file", {}, {}}, {"sound server", "pulseaudio", {}, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (Output& output : outputs) {
            ::setenv("MADO_AUDIO_DRIVER", output.driver, 1);
            if (send(open) != 0 || send("play tune") != 0) {
                std::fprintf(stderr, "the tune does not open and play through the %s\n", output.name);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            output.stops.push_back(millisecondsOf("stop tune"));
            output.closes.push_back(millisecondsOf("close tune"));
        }
    }
    std::filesystem::remove(wav);
    for (const Output& output : outputs) {
        std::printf("%s, %d rounds:\n", output.name, rounds);
        report("stop", output.stops);
        report("close", output.closes);
    }
    return 0;
}
