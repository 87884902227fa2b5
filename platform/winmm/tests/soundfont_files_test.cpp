// SPDX-License-Identifier: MIT
// Soundfont files the service is given: those laid out to trouble its
// reading are refused with its own error or played, and a soundfont changed
// on disk while a tune plays does not disturb it.
#include "service_fixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using winmm_test::send;

constexpr int32_t invalidSoundfont = 16;

std::filesystem::path testSoundfont(const char* name)
{
    return std::filesystem::path(MADO_TEST_SOUNDFONT_FOLDER) / name;
}

std::string openCommand(const char* tune) { return "open " + winmm_test::midiFile(tune).string() + " alias tune"; }

struct Laid {
    const char* name;
    const char* soundfont;
    int32_t code;
};

void PrintTo(const Laid& row, std::ostream* out) { *out << row.name; }

// Gives the service soundfonts of its own and puts the chosen one back.
class SoundfontTest : public winmm_test::ServiceTest {
protected:
    void TearDown() override
    {
        ServiceTest::TearDown();
        if (chosen_.empty())
            ::unsetenv("MADO_SOUNDFONT");
        else
            ::setenv("MADO_SOUNDFONT", chosen_.c_str(), 1);
    }

    // The soundfont the service would load: the one chosen, or the system's.
    std::filesystem::path chosen() const { return chosen_.empty() ? "/usr/share/sounds/sf2/default-GM.sf2" : chosen_; }

private:
    const std::string chosen_ = std::getenv("MADO_SOUNDFONT") ? std::getenv("MADO_SOUNDFONT") : "";
};

class SoundfontLayout : public SoundfontTest, public ::testing::WithParamInterface<Laid> {};

// Limits in soundfont_layout.h: 16 384 presets, 65 536 records a list.
TEST_P(SoundfontLayout, IsRefusedOrPlayed)
{
    ::setenv("MADO_SOUNDFONT", testSoundfont(GetParam().soundfont).c_str(), 1);
    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, GetParam().code);
    if (GetParam().code == 0) {
        EXPECT_EQ(send("play tune wait").code, 0);
        EXPECT_GT(winmm_test::soxStat(wavFile()).at("Maximum amplitude"), 0.02);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, SoundfontLayout,
                         ::testing::Values(Laid{"LastPadByteMissing", "missing_pad_byte.sf2", 0},
                                           Laid{"TwentyFourBitSamplesSharingPoints", "shared_24_bit.sf2", 0},
                                           Laid{"HundredThousandPresets", "too_many_presets.sf2", invalidSoundfont},
                                           Laid{"SeventyThousandGenerators", "too_many_generators.sf2", invalidSoundfont},
                                           Laid{"GibibytePresetListInASparseFile", "huge_preset_list.sf2", invalidSoundfont}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

struct Change {
    const char* name;
    std::function<void(const std::filesystem::path& soundfont)> make;
};

void PrintTo(const Change& row, std::ostream* out) { *out << row.name; }

// clang-format off
const Change changes[] = {
    {"RenamedOver",
     [](const std::filesystem::path& soundfont) {
         const std::filesystem::path next = soundfont.parent_path() / "next.sf2";
         std::filesystem::copy_file(testSoundfont("tiny.sf2"), next);
         std::filesystem::rename(next, soundfont);
     }},
    {"TruncatedInPlace", [](const std::filesystem::path& soundfont) { std::filesystem::resize_file(soundfont, 1000); }},
    {"EmptiedInPlace", [](const std::filesystem::path& soundfont) { std::filesystem::resize_file(soundfont, 0); }},
};
// clang-format on

class SoundfontChangedWhilePlaying : public SoundfontTest, public ::testing::WithParamInterface<Change> {};

// The samples are read at open: what lies on disk afterwards is not read.
TEST_P(SoundfontChangedWhilePlaying, PlaysOnToTheEnd)
{
    const std::filesystem::path soundfont = folder() / "font.sf2";
    std::filesystem::copy_file(chosen(), soundfont);
    ::setenv("MADO_SOUNDFONT", soundfont.c_str(), 1);
    ASSERT_EQ(send(openCommand("good/tune_3000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    std::this_thread::sleep_for(300ms);
    GetParam().make(soundfont);
    EXPECT_EQ(send("status tune mode").reply, "playing");
    ASSERT_EQ(send("play tune wait").code, 0);
    EXPECT_EQ(send("status tune position").reply, "3000");
    ASSERT_EQ(send("close tune").code, 0);
    const std::filesystem::path after = folder() / "after.wav";
    ASSERT_EQ(std::system(("sox '" + wavFile().string() + "' '" + after.string() + "' trim 1.5 1").c_str()), 0);
    EXPECT_GT(winmm_test::soxStat(after).at("RMS     amplitude"), 0.003);
}

INSTANTIATE_TEST_SUITE_P(, SoundfontChangedWhilePlaying, ::testing::ValuesIn(changes),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
