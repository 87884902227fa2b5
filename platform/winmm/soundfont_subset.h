// SPDX-License-Identifier: MIT
#pragma once
// A soundfont cut down to the presets a tune can choose. FluidSynth builds
// every preset of a soundfont it loads, each zone with its full table of
// generators, and keeps its reading of every instrument's zones, a small
// allocation per generator, for as long as the soundfont is loaded: for a
// General MIDI soundfont that is several megabytes, most of it for
// instruments a tune never plays.
//
// The cut keeps every preset whose program number the tune names in a
// program change, in any bank, and those of program 0 (where every channel
// starts, and where FluidSynth falls back to when a bank lacks a program).
// So a program change finds the same preset in the cut as in the whole
// soundfont, whatever banks and drum parts the tune selects. The drum kits
// (bank 128) go too when the tune cannot sound one: FluidSynth gives the
// tenth channel a kit from the start and reads its samples then, whether a
// drum is ever struck or not. Of the
// instruments it keeps those the kept presets play, and of the sample
// headers those the kept instruments play (with the other half of each
// stereo pair), renumbered; the sample data stay in the file, and the
// synthesizer reads them through the cut as it loads it.
//
// The cut soundfont is the file up to its preset-data list, read from disk
// as needed (its sample data among it), followed by a new preset-data list
// held in memory.

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace winmm {

// The presets a tune can choose.
struct TuneChoices {
    std::set<int> programs;  // named in program changes
    bool drumKits = true;    // whether it can sound a drum kit
};

struct SoundfontSubset {
    std::string path;            // the whole soundfont
    uint64_t presetDataAt = 0;   // where its preset-data LIST begins
    std::vector<uint8_t> presetData;  // the new LIST, header included
    uint64_t size() const { return presetDataAt + presetData.size(); }
};

// The cut of `path`, a soundfont that passed checkSoundfont, to `choices`
// and program 0; nothing when the file's preset data are not as the format
// lays them out, and the whole file is to be loaded instead.
std::optional<SoundfontSubset> subsetSoundfont(const std::string& path, const TuneChoices& choices);

// Byte `at` onward of the cut soundfont into `into`; false past its end or
// when the file cannot be read.
bool readSubset(const SoundfontSubset& subset, int fd, uint64_t at, uint8_t* into, size_t count);

}  // namespace winmm
