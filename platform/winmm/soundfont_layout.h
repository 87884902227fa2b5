// SPDX-License-Identifier: MIT
#pragma once
// The chunks of a soundfont's preset-data list ("pdta"), the size of their
// records, and the most records of each that the service loads, and the
// most chunks it walks in one list: shared by
// the check of a file (soundfont_check.h) and its cut (soundfont_subset.h),
// so that neither reads nor builds more than a soundfont can need.
//
// Zones, generators and modulators are counted by 16-bit indices, and
// instruments and samples are named by 16-bit generator amounts, so no
// list can use more than 65 536 records (the last of each only marks the
// end of the others). Presets are bounded tighter, at 16 384, 128 banks of
// 128 programs: a General MIDI soundfont has a few hundred (TimGM6mb 137),
// and FluidSynth builds every preset it is given. Whole, the list then
// holds at most 7.1 MiB; a list declared larger is refused before anything
// is read or allocated by its sizes.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace winmm {

struct PresetDataChunk {
    const char* name;
    size_t record;      // bytes
    size_t maxRecords;  // the end record included
};

// A soundfont's lists, and the file itself, hold a dozen chunks at most.
inline constexpr size_t maxChunksInList = 256;

inline constexpr size_t maxIndexedRecords = size_t{1} << 16;
inline constexpr size_t maxPresets = 128 * 128;

// In the order the format lays them out.
// clang-format off
inline constexpr PresetDataChunk presetDataChunks[] = {
    {"phdr", 38, maxPresets + 1},        {"pbag", 4, maxIndexedRecords},  {"pmod", 10, maxIndexedRecords},
    {"pgen", 4, maxIndexedRecords},      {"inst", 22, maxIndexedRecords}, {"ibag", 4, maxIndexedRecords},
    {"imod", 10, maxIndexedRecords},     {"igen", 4, maxIndexedRecords},  {"shdr", 46, maxIndexedRecords},
};
// clang-format on

// The largest preset-data list, its "pdta" word and chunk headers included.
inline constexpr uint64_t maxPresetDataSize = [] {
    uint64_t size = 4;
    for (const PresetDataChunk& chunk : presetDataChunks)
        size += 8 + chunk.record * chunk.maxRecords;
    return size;
}();

// The chunk of `name` in the preset-data list, or nullptr for a name the
// format does not give it.
constexpr const PresetDataChunk* presetDataChunk(std::string_view name)
{
    for (const PresetDataChunk& chunk : presetDataChunks)
        if (name == chunk.name)
            return &chunk;
    return nullptr;
}

}  // namespace winmm
