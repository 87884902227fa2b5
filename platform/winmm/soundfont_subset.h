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
// drum is ever struck or not. Of the instruments it keeps those the kept
// presets play, and of the sample headers those the kept instruments play
// (with the other half of each stereo pair), renumbered; of the sample data,
// the stretches the kept headers use (sample_data_cut.h): FluidSynth holds
// the whole sample chunk in memory for as long as the soundfont is loaded.
//
// The cut soundfont is the file with its sample-data and preset-data lists
// written anew. The file's own bytes up to the sample data, the kept
// stretches of sample data and whatever lies between the two lists are read
// from disk as needed; the RIFF and list headers and the new preset data are
// held in memory, a few kilobytes.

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

// A run of the cut soundfont's bytes: `size` of them, read from the whole
// file at `from`, or, for a run the cut writes itself, taken from its
// `written` bytes at `from`.
struct SubsetRun {
    uint64_t at = 0;  // in the cut
    uint64_t size = 0;
    uint64_t from = 0;
    bool written = false;
};

struct SoundfontSubset {
    std::string path;              // the whole soundfont
    std::vector<SubsetRun> runs;   // end to end from the cut's first byte
    std::vector<uint8_t> written;  // the RIFF header, the lists' headers, the preset data
    uint64_t size() const { return runs.empty() ? 0 : runs.back().at + runs.back().size; }
};

// The cut of `path`, a soundfont that passed checkSoundfont, to `choices`
// and program 0; nothing when the file's lists are not as the format lays
// them out, and the whole file is to be loaded instead.
std::optional<SoundfontSubset> subsetSoundfont(const std::string& path, const TuneChoices& choices);

// Byte `at` onward of the cut soundfont into `into`; false past its end or
// when the file cannot be read.
bool readSubset(const SoundfontSubset& subset, int fd, uint64_t at, uint8_t* into, size_t count);

}  // namespace winmm
