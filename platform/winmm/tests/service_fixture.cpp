// SPDX-License-Identifier: MIT
#include "service_fixture.h"

#include "service_interfaces/media_control.h"
#include "tests/support/wav_file.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace winmm_test {

// SetUp points the service at a WAV file through environment variables before a test sends its
// first command, and TearDown closes the devices after it. In between, send carries the commands,
// and the measuring functions read what was written: settledWavSeconds polls wavSeconds, while
// soxStat hands the file to an outside program.
std::filesystem::path midiFile(const std::string& relative)
{
    return std::filesystem::path(MADO_TEST_MIDI_FOLDER) / relative;
}

Sent send(const std::string& command)
{
    std::array<char, 256> reply{};
    const int32_t code = mciSendStringA(command.c_str(), reply.data(), reply.size(), 0);
    return {code, reply.data()};
}

void ServiceTest::SetUp()
{
    ::setenv("MADO_AUDIO_DRIVER", "file", 1);
    ::setenv("MADO_AUDIO_FILE", wavFile().c_str(), 1);
}

void ServiceTest::TearDown() { send("close all"); }

double wavSeconds(const std::filesystem::path& file)
{
    const std::optional<test_support::WavData> data = test_support::wavData(file);
    // 44100 frames a second at 4 bytes each, so 176400 bytes make one second. An unreadable file
    // gives -1, which no real length can equal.
    return data ? data->declaredBytes / (44100.0 * 4) : -1;
}

double settledWavSeconds(const std::filesystem::path& wav)
{
    double last = -1;
    for (int i = 0; i < 50; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const double now = wavSeconds(wav);
        // Two equal readings 200 ms apart end the wait; otherwise it gives up after 50 rounds,
        // about ten seconds.
        if (now == last)
            break;
        last = now;
    }
    return last;
}

std::map<std::string, double> soxStat(const std::filesystem::path& file)
{
    // stat writes its table to standard error.
    const std::string command = "sox '" + file.string() + "' -n stat 2>&1";
    std::map<std::string, double> values;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return values;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        const std::string text(line);
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
            continue;
        std::string label = text.substr(0, colon);
        // Drops the spaces that pad the label before its colon, so that lookups need no padding.
        label.erase(label.find_last_not_of(' ') + 1);
        std::istringstream value(text.substr(colon + 1));
        double number;
        if (value >> number)
            values[label] = number;
    }
    ::pclose(pipe);
    return values;
}

}  // namespace winmm_test
