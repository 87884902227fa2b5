// SPDX-License-Identifier: MIT
#pragma once
// What the player's tests against the real media and short-path services
// share. The test program lies in a program folder of its own, whose
// library folder holds the real services, so its pio.mid is its own; the
// sound goes to a WAV file in a private folder (the file output). Beeps and
// message boxes are recorded in the order they come.

#include "player/form1.h"
#include "tests/support/private_folder.h"
#include "tests/support/shown_recorder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace player_test {

class RealServices : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // pio.mid in the program's folder, and the test tune of one second.
    static std::filesystem::path tune();
    static std::filesystem::path goodTune();

    void clickPlay();
    void clickStop();

    // The WAV file the service writes, its folder private to this test.
    std::filesystem::path wavFile() const { return folder_ / "sound" / "out.wav"; }
    std::filesystem::path folder() const { return folder_.path(); }

    // Whether the WAV file holds a non-zero sample within `within`.
    bool audible(std::chrono::milliseconds within = std::chrono::milliseconds(3000)) const;

    test_support::ShownRecorder recorder_;  // "beep", and "box 16: <text>"
    std::unique_ptr<Form1> form_;

private:
    test_support::PrivateFolder folder_;
};

// Writes `bytes` as the whole of `file`.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace player_test
