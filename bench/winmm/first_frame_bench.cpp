// SPDX-License-Identifier: MIT
// Time from "open" and "play" of a tune to the first audio frame written,
// with the default soundfont, through the file output (the WAV header's
// data size shows the first block the moment it is written).
#include "service_interfaces/media_control.h"
#include "tests/support/private_folder.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

uint32_t dataBytes(const std::filesystem::path& wav)
{
    std::ifstream in(wav, std::ios::binary);
    std::array<unsigned char, 44> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    if (!in)
        return 0;
    return header[40] | header[41] << 8 | header[42] << 16 | uint32_t(header[43]) << 24;
}

int32_t send(const std::string& command)
{
    char reply[256];
    return mciSendStringA(command.c_str(), reply, sizeof reply, 0);
}

void OpenAndPlayToFirstFrame(benchmark::State& state)
{
    const test_support::PrivateFolder folder;
    const std::filesystem::path wav = folder / "out.wav";
    ::setenv("MADO_AUDIO_DRIVER", "file", 1);
    ::setenv("MADO_AUDIO_FILE", wav.c_str(), 1);
    ::unsetenv("MADO_SOUNDFONT");
    const std::string open = std::string("open \"") + MADO_BENCH_TUNE + "\" alias tune";
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (send(open) != 0 || send("play tune") != 0) {
            state.SkipWithError("the tune does not open and play");
            break;
        }
        while (dataBytes(wav) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        send("close tune");
    }
    std::filesystem::remove(wav);
}

}  // namespace

BENCHMARK(OpenAndPlayToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
