// SPDX-License-Identifier: MIT
// The cut soundfont against the whole one, both loaded by FluidSynth.
#include "platform/winmm/soundfont_subset.h"
#include "platform/winmm/subset_loader.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr const char* soundfont = "/usr/share/sounds/sf2/default-GM.sf2";

using Presets = std::map<std::pair<int, int>, std::string>;  // (bank, program) to name

// The presets FluidSynth finds in `name`, loaded into a synthesizer of its own.
Presets presetsOf(const std::string& name)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    winmm::addSubsetLoader(synth, settings);
    Presets presets;
    const int id = fluid_synth_sfload(synth, name.c_str(), 0);
    if (fluid_sfont_t* font = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(synth, id)) {
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
            presets[{fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)}] = fluid_preset_get_name(preset);
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return presets;
}

struct Cut {
    const char* name;
    winmm::TuneChoices choices;
};

void PrintTo(const Cut& row, std::ostream* out) { *out << row.name; }

class SoundfontSubset : public ::testing::TestWithParam<Cut> {};

TEST_P(SoundfontSubset, KeepsExactlyThePresetsOfItsChoicesAndProgramZero)
{
    const Presets whole = presetsOf(soundfont);
    ASSERT_GT(whole.size(), 128u);
    ASSERT_TRUE(whole.contains({128, 0})) << "a drum kit";
    const winmm::TuneChoices& choices = GetParam().choices;
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, choices);
    ASSERT_TRUE(cut);
    const winmm::ServedSubset served(*cut);
    Presets expected;
    for (const auto& [key, name] : whole)
        if ((key.second == 0 || choices.programs.contains(key.second)) && (choices.drumKits || key.first != 128))
            expected[key] = name;
    EXPECT_EQ(presetsOf(served.name()), expected);
}

INSTANTIATE_TEST_SUITE_P(, SoundfontSubset,
                         ::testing::Values(Cut{"NoProgramChange", {}}, Cut{"PianoAndBass", {{0, 33}}},
                                           Cut{"DrumKitsToo", {{25, 40, 48, 127}}},
                                           Cut{"NoDrumKits", {{0, 33}, false}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Part {
    const char* name;
    int bank;
    int program;
    std::vector<int> keys;
};

void PrintTo(const Part& row, std::ostream* out) { *out << row.name; }

// What FluidSynth, with its defaults (as the service makes it), renders from
// soundfont `name` when `part` plays its keys together for half a second and
// lets them die away for another.
std::vector<float> rendered(const std::string& name, const Part& part)
{
    constexpr int frames = 22050;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    winmm::addSubsetLoader(synth, settings);
    std::vector<float> sound(4 * frames);
    const int id = fluid_synth_sfload(synth, name.c_str(), 1);
    if (id != FLUID_FAILED && fluid_synth_program_select(synth, 0, id, part.bank, part.program) == FLUID_OK) {
        for (const int key : part.keys)
            fluid_synth_noteon(synth, 0, key, 100);
        fluid_synth_write_float(synth, frames, sound.data(), 0, 2, sound.data(), 1, 2);
        for (const int key : part.keys)
            fluid_synth_noteoff(synth, 0, key);
        fluid_synth_write_float(synth, frames, &sound[2 * frames], 0, 2, &sound[2 * frames], 1, 2);
    } else {
        sound.clear();
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return sound;
}

class SoundfontSubsetSound : public ::testing::TestWithParam<Part> {};

// Renumbering instruments and samples changes nothing a listener hears.
TEST_P(SoundfontSubsetSound, IsTheWholeSoundfontsSound)
{
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, {{33, 48, 73}});
    ASSERT_TRUE(cut);
    const winmm::ServedSubset served(*cut);
    const std::vector<float> whole = rendered(soundfont, GetParam());
    ASSERT_FALSE(whole.empty());
    EXPECT_GT(*std::max_element(whole.begin(), whole.end()), 0.01f);
    EXPECT_EQ(rendered(served.name(), GetParam()), whole);
}

INSTANTIATE_TEST_SUITE_P(, SoundfontSubsetSound,
                         ::testing::Values(Part{"Piano", 0, 0, {36, 60, 84}}, Part{"Bass", 0, 33, {28, 40}},
                                           Part{"Strings", 0, 48, {55, 64, 72}}, Part{"Flute", 0, 73, {72, 96}},
                                           Part{"DrumKit", 128, 0, {35, 38, 42, 49}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundfontSubsetReading, GivesTheFileUpToThePresetsThenTheRewrittenOnes)
{
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, {{0}});
    ASSERT_TRUE(cut);
    const int fd = ::open(soundfont, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::vector<uint8_t> file(cut->presetDataAt);
    ASSERT_EQ(::pread(fd, file.data(), file.size(), 0), static_cast<ssize_t>(file.size()));
    // A read that ends before the presets is the file's bytes, but for the
    // RIFF header's size, which is the cut file's.
    std::vector<uint8_t> head(16);
    ASSERT_TRUE(winmm::readSubset(*cut, fd, 0, head.data(), head.size()));
    const uint64_t riffSize = cut->size() - 8;
    for (size_t i = 0; i < head.size(); ++i)
        EXPECT_EQ(head[i], i >= 4 && i < 8 ? uint8_t(riffSize >> (8 * (i - 4))) : file[i]) << i;
    // One across the border takes the rest from the rewritten presets.
    std::vector<uint8_t> border(8);
    ASSERT_TRUE(winmm::readSubset(*cut, fd, cut->presetDataAt - 4, border.data(), border.size()));
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(border[i], file[cut->presetDataAt - 4 + i]);
        EXPECT_EQ(border[4 + i], cut->presetData[i]);
    }
    EXPECT_FALSE(winmm::readSubset(*cut, fd, cut->size() - 2, border.data(), border.size()));
    ::close(fd);
}

TEST(SoundfontSubsetOfNoSoundfont, IsNothing)
{
    EXPECT_FALSE(winmm::subsetSoundfont("/nonexistent.sf2", {{0}}));
    EXPECT_FALSE(winmm::subsetSoundfont("/etc/hostname", {{0}}));
}

}  // namespace
