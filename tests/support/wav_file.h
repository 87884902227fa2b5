// SPDX-License-Identifier: MIT
#pragma once
// Reads the header of a WAV file as the media service writes it: RIFF, WAVE,
// then chunks, one of them "data" with the sound.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace test_support {

struct WavData {
    uint64_t offset;         // where the sound data begins in the file
    uint32_t declaredBytes;  // its size as the header declares it
};

// The "data" chunk of `file`, or nothing when the file holds no RIFF WAVE
// header up to the start of one.
std::optional<WavData> wavData(const std::filesystem::path& file);

}  // namespace test_support
