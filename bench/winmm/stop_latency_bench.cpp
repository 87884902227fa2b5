// SPDX-License-Identifier: MIT
// Time that "stop" takes while a hostile tune plays (the dense moments at
// its start), through the file output and through the sound server that
// PULSE_SERVER names (run under bench/winmm/with_sound_server; without one
// those rows end in an error): for each tune of the hostile corpus, each
// moment after "play" and each output, min, median and max over the
// repetitions.
#include "service_interfaces/media_control.h"
#include "tests/support/private_folder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

int32_t send(const std::string& command)
{
    char reply[256];
    return mciSendStringA(command.c_str(), reply, sizeof reply, 0);
}

// clang-format off
const char* const tunes[] = {
    "dense_max.mid", "dense_300k.mid", "tempo_dense.mid", "huge_sysex.mid", "many_sysex.mid", "dense_controllers.mid",
    "held.mid",
};
// clang-format on

// The audio drivers of the service's settings: its WAV file output, and
// the system's sound through a sound server.
const char* const outputs[] = {"file", "pulseaudio"};

// state.range(0): the tune; state.range(1): milliseconds from "play" to
// "stop"; state.range(2): the output.
void StopWhilePlaying(benchmark::State& state)
{
    const std::string tune = tunes[state.range(0)];
    const std::string output = outputs[state.range(2)];
    state.SetLabel(tune + " " + output);
    if (output != "file" && !std::getenv("PULSE_SERVER")) {
        state.SkipWithError("no sound server: run under bench/winmm/with_sound_server");
        return;
    }
    const test_support::PrivateFolder folder;
    const std::filesystem::path wav = folder / "out.wav";
    ::setenv("MADO_AUDIO_DRIVER", output.c_str(), 1);
    ::setenv("MADO_AUDIO_FILE", wav.c_str(), 1);
    ::unsetenv("MADO_SOUNDFONT");
    const std::string open = std::string("open \"") + MADO_BENCH_HOSTILE_FOLDER + "/" + tune + "\" alias tune";
    for (auto _ : state) {
        if (send(open) != 0 || send("play tune") != 0) {
            state.SkipWithError("the tune does not open and play");
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(state.range(1)));
        const auto start = std::chrono::steady_clock::now();
        send("stop tune");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        send("close tune");
    }
    std::filesystem::remove(wav);
}

double smallest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

double largest(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }

}  // namespace

BENCHMARK(StopWhilePlaying)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(tunes) - 1, 1),
                   {0, 20, 200},
                   benchmark::CreateDenseRange(0, std::size(outputs) - 1, 1)})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", smallest)
    ->ComputeStatistics("max", largest);

BENCHMARK_MAIN();
