// SPDX-License-Identifier: MIT
#pragma once
// The check of a soundfont file before FluidSynth loads it. The loader
// believes the sizes a file declares and allocates by them, so a small file
// that declares a huge sample chunk costs that much memory and time.
//
// A soundfont is a RIFF file of form "sfbk": chunks of a four-letter name
// and a 32-bit little-endian size, padded to an even size; its LIST chunks
// hold chunks in turn. The check walks the chunks and their LISTs' chunks
// and passes a file only when every declared size fits inside the chunk
// that holds it and the file, the file is no larger than maxSoundfontSize,
// and its preset data no larger than soundfont_layout.h allows. So a
// soundfont of too many presets or records, or a sparse file that declares
// a huge preset list, is refused after reading a few chunk headers.

#include <cstdint>
#include <string>

namespace winmm {

inline constexpr uint64_t maxSoundfontSize = uint64_t{2} << 30;

enum class SoundfontCheck {
    sound,     // the structure holds; FluidSynth may load it
    notAFile,  // missing, unreadable, or not an ordinary file (a FIFO, a device)
    broken,    // not a RIFF "sfbk" file, sizes that overrun, or larger than the bound
};

// Reads only the chunk headers of `path`; never blocks on a FIFO.
SoundfontCheck checkSoundfont(const std::string& path);

}  // namespace winmm
