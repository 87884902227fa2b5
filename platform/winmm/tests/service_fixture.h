// SPDX-License-Identifier: MIT
#pragma once
// What the media service's tests share: a private folder, the service set
// to write its sound to a WAV file there, the generated MIDI files, commands
// sent through the exported function, and measurements of the WAV file.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/private_folder.h"

namespace winmm_test {

// The generated tunes (midi_files.py): good/<name> and bad/<name>.
std::filesystem::path midiFile(const std::string& relative);

struct Sent {
    int32_t code;
    std::string reply;
};

// Sends `command` through mciSendStringA with a 256-byte reply buffer.
Sent send(const std::string& command);

// A fresh folder for each test, with MADO_AUDIO_DRIVER=file and
// MADO_AUDIO_FILE=<folder>/out.wav; every device is closed afterwards.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path folder() const { return folder_.path(); }
    std::filesystem::path wavFile() const { return folder_ / "out.wav"; }

private:
    test_support::PrivateFolder folder_;
};

// The sound data of a WAV file written by the service, in seconds, from
// the header's data size.
double wavSeconds(const std::filesystem::path& file);

// Waits until the WAV file stops growing (the tail of a tune has died away)
// and returns its sound data in seconds.
double settledWavSeconds(const std::filesystem::path& wav);

// `sox FILE -n stat`: each line's label ("Length (seconds)", "RMS
// amplitude", ...) and value.
std::map<std::string, double> soxStat(const std::filesystem::path& file);

}  // namespace winmm_test
