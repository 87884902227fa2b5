// SPDX-License-Identifier: MIT
// The cut soundfont against the whole one, both loaded by FluidSynth.
#include "platform/winmm/soundfont_subset.h"
#include "platform/winmm/subset_loader.h"

#include <fcntl.h>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// A soundfont cut down to a tune's programs is compared with the whole one from which it was made.
// The path runs from subsetSoundfont, which makes the cut, through ServedSubset, which gives it a
// name, to FluidSynth, which loads that name through the loader added by addSubsetLoader.
// presetsOf compares what each soundfont offers and rendered what it sounds like; the last tests
// read the cut's bytes directly and try files that give no cut. The whole soundfont must be
// installed at this path.
constexpr const char* soundfont = "/usr/share/sounds/sf2/default-GM.sf2";

using Presets = std::map<std::pair<int, int>, std::string>;  // (bank, program) to name

// The presets FluidSynth finds in `name`, loaded into a synthesizer of its own.
Presets presetsOf(const std::string& name)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    // Must come before the load below, since the loader is what lets the synthesizer open a served
    // subset by name.
    winmm::addSubsetLoader(synth, settings);
    Presets presets;
    const int id = fluid_synth_sfload(synth, name.c_str(), 0);
    // A failed load leaves the map empty, which the callers see as missing presets.
    if (fluid_sfont_t* font = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(synth, id)) {
        fluid_sfont_iteration_start(font);
        while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
            presets[{fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)}] = fluid_preset_get_name(preset);
    }
    // FluidSynth wants the synthesizer deleted before the settings it was made from. The preset
    // names are already copied into strings by then.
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
    // More than one bank's 128 programs, so the cuts have something to leave out.
    ASSERT_GT(whole.size(), 128u);
    ASSERT_TRUE(whole.contains({128, 0})) << "a drum kit";
    const winmm::TuneChoices& choices = GetParam().choices;
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, choices);
    ASSERT_TRUE(cut);
    // Stays alive while presetsOf loads it by name below.
    const winmm::ServedSubset served(*cut);
    Presets expected;
    // Program 0 stays in each bank, chosen or not, and bank 128, the drum kits, goes as a whole
    // when drumKits is false. With {{0, 33}, false}, (0, 33) stays while (0, 40) and (128, 0) go.
    for (const auto& [key, name] : whole)
        if ((key.second == 0 || choices.programs.contains(key.second)) && (choices.drumKits || key.first != 128))
            expected[key] = name;
    EXPECT_EQ(presetsOf(served.name()), expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, SoundfontSubset,
                         ::testing::Values(Cut{"NoProgramChange", {}}, Cut{"PianoAndBass", {{0, 33}}},
                                           Cut{"DrumKitsToo", {{25, 40, 48, 127}}},
                                           Cut{"NoDrumKits", {{0, 33}, false}}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

struct Part {
    const char* name;
    int bank;
    std::vector<int> programs;  // played one after the other
    std::vector<int> keys;      // struck together
    int holdMs;
};

void PrintTo(const Part& row, std::ostream* out) { *out << row.name; }

// What FluidSynth, with its defaults (as the service makes it), renders from
// soundfont `name` when `part` plays each of its programs in turn: its keys
// together for holdMs, then let go and left to die away as long again.
std::vector<float> rendered(const std::string& name, const Part& part)
{
    const int frames = 44100 * part.holdMs / 1000;
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(settings);
    winmm::addSubsetLoader(synth, settings);
    std::vector<float> sound;
    const int id = fluid_synth_sfload(synth, name.c_str(), 1);
    const auto write = [&] {
        const size_t at = sound.size();
        sound.resize(at + 2 * static_cast<size_t>(frames));
        fluid_synth_write_float(synth, frames, &sound[at], 0, 2, &sound[at], 1, 2);
    };
    for (const int program : part.programs) {
        if (id == FLUID_FAILED || fluid_synth_program_select(synth, 0, id, part.bank, program) != FLUID_OK) {
            sound.clear();
            break;
        }
        for (const int key : part.keys)
            fluid_synth_noteon(synth, 0, key, 100);
        write();
        for (const int key : part.keys)
            fluid_synth_noteoff(synth, 0, key);
        write();
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    return sound;
}

std::vector<int> range(int first, int last)
{
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers.push_back(n);
    return numbers;
}

class SoundfontSubsetSound : public ::testing::TestWithParam<Part> {};

// Renumbering instruments and samples and moving the sample data change
// nothing a listener hears, down to the last bit: a point of sample data
// left out, or one out of place, changes the samples around it.
TEST_P(SoundfontSubsetSound, IsTheWholeSoundfontsSound)
{
    const Part& part = GetParam();
    const std::set<int> programs(part.programs.begin(), part.programs.end());
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, {programs, part.bank == 128});
    ASSERT_TRUE(cut);
    const winmm::ServedSubset served(*cut);
    const std::vector<float> whole = rendered(soundfont, part);
    ASSERT_FALSE(whole.empty());
    EXPECT_GT(*std::max_element(whole.begin(), whole.end()), 0.01f);
    const std::vector<float> ofCut = rendered(served.name(), part);
    ASSERT_EQ(ofCut.size(), whole.size());
    const auto parted = std::mismatch(whole.begin(), whole.end(), ofCut.begin()).first;
    EXPECT_TRUE(parted == whole.end()) << "from frame " << (parted - whole.begin()) / 2;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, SoundfontSubsetSound,
                         ::testing::Values(Part{"Piano", 0, {0}, {36, 60, 84}, 500}, Part{"Bass", 0, {33}, {28, 40}, 500},
                                           Part{"Strings", 0, {48}, {55, 64, 72}, 500},
                                           Part{"Flute", 0, {73}, {72, 96}, 500},
                                           Part{"DrumKit", 128, {0}, {35, 38, 42, 49}, 500},
                                           // Each sample of the kit from its first point to its last.
                                           Part{"EveryDrumKey", 128, {0}, range(35, 81), 1500},
                                           // The lowest, middle and highest samples of every program.
                                           Part{"EveryProgram", 0, range(0, 127), {21, 60, 108}, 200},
                                           // Loops gone round many times, at pitches far apart.
                                           Part{"HeldLoops", 0, {16, 19, 48, 52, 89}, {24, 48, 72, 96}, 3000}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

// The cut keeps a small part of the sample data: a piano, a drum kit and
// the instruments of the other programs 0 names in its banks.
TEST(SoundfontSubsetSize, IsASmallPartOfTheWholeForAFewPrograms)
{
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, {{}, false});
    ASSERT_TRUE(cut);
    EXPECT_LT(cut->size() * 4, std::filesystem::file_size(soundfont));
}

TEST(SoundfontSubsetReading, GivesEachRunFromTheFileOrFromWhatTheCutWrites)
{
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(soundfont, {{0, 48}});
    ASSERT_TRUE(cut);
    ASSERT_GT(cut->runs.size(), 4u);
    const int fd = ::open(soundfont, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Each run whole, and a read across each border between two.
    uint64_t at = 0;
    for (const winmm::SubsetRun& run : cut->runs) {
        ASSERT_EQ(run.at, at);
        std::vector<uint8_t> expected(run.size);
        if (run.written)
            std::copy_n(cut->written.begin() + static_cast<ptrdiff_t>(run.from), run.size, expected.begin());
        else
            ASSERT_EQ(::pread(fd, expected.data(), run.size, static_cast<off_t>(run.from)),
                      static_cast<ssize_t>(run.size));
        std::vector<uint8_t> read(run.size);
        ASSERT_TRUE(winmm::readSubset(*cut, fd, run.at, read.data(), read.size()));
        EXPECT_EQ(read, expected) << run.at;
        if (run.at > 0) {
            std::array<uint8_t, 2> border{};
            ASSERT_TRUE(winmm::readSubset(*cut, fd, run.at - 1, border.data(), border.size()));
            EXPECT_EQ(border[1], expected[0]) << run.at;
        }
        at += run.size;
    }
    std::array<uint8_t, 12> head{};
    ASSERT_TRUE(winmm::readSubset(*cut, fd, 0, head.data(), head.size()));
    const uint32_t riffSize = head[4] | head[5] << 8 | head[6] << 16 | uint32_t{head[7]} << 24;
    EXPECT_EQ(riffSize, cut->size() - 8);
    EXPECT_FALSE(winmm::readSubset(*cut, fd, cut->size() - 1, head.data(), 2));
    EXPECT_TRUE(winmm::readSubset(*cut, fd, cut->size(), head.data(), 0));
    ::close(fd);
}

TEST(SoundfontSubsetOfNoSoundfont, IsNothing)
{
    // A file that does not exist and one that exists but is no soundfont both give an empty
    // optional.
    EXPECT_FALSE(winmm::subsetSoundfont("/nonexistent.sf2", {{0}}));
    EXPECT_FALSE(winmm::subsetSoundfont("/etc/hostname", {{0}}));
}

}  // namespace
