// SPDX-License-Identifier: MIT
#pragma once
// The sample data a cut soundfont keeps (see soundfont_subset.h). FluidSynth
// reads a soundfont's whole sample chunk into memory as it loads it, whatever
// the presets play, so the cut keeps only the stretches of it that its sample
// headers use, end to end, and points the headers into them.
//
// A kept sample keeps everything from the first to the last of its start,
// end and loop points, and on to the start of the next sample in the file
// (or the end of the chunk): the zero points that pad it, which the
// synthesizer's interpolation may read past the sample's end or its loop.
// Stretches that overlap or touch, as samples sharing data do (the halves of
// a stereo pair laid one within the other, two headers of one recording),
// are kept once, in the file's order. Each header's points then move by the
// same amount, so every distance between two of them, and every comparison
// of one with the chunk's end, is as it was in the whole file; what
// FluidSynth makes of the header is the same.

#include <cstdint>
#include <optional>
#include <vector>

namespace winmm {

// A stretch of the whole sample chunk, in points (a point is two bytes of
// the 16-bit data, one of the 24-bit data's low bytes).
struct SampleStretch {
    uint64_t from;
    uint64_t points;
};

// The stretches of a sample chunk of `points` points that the sample headers
// `kept` (a sample-header chunk, its end record included) use, in the file's
// order, and the headers' points rewritten to where the stretches lie end to
// end. `whole` is the file's own sample-header chunk, whose starts tell
// where each sample's padding ends. Nothing, and `kept` unchanged, when the
// data are to stay whole: a point of a kept header past the chunk (a header
// the synthesizer mends or refuses by the chunk's size), or a compressed
// sample, whose points count bytes of its compressed data.
std::optional<std::vector<SampleStretch>> cutSampleData(const std::vector<uint8_t>& whole, std::vector<uint8_t>& kept,
                                                        uint64_t points);

}  // namespace winmm
