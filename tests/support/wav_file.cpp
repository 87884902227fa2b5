// SPDX-License-Identifier: MIT
#include "wav_file.h"

#include <array>
#include <cstring>
#include <fstream>

namespace test_support {

namespace {

// Byte `at` is the lowest: 10 01 00 00 (hex) gives 0x110, or 272. `at` may be at most 4.
uint32_t littleEndian(const std::array<char, 8>& bytes, size_t at)
{
    uint32_t value = 0;
    // Without the unsigned cast, a byte of 0x80 or more could sign-extend and set the higher bits.
    for (size_t i = 0; i < 4; ++i)
        value |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::optional<WavData> wavData(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::memcmp(riff.data(), "RIFF", 4) != 0 ||
        std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint64_t offset = riff.size();
    std::array<char, 8> chunk{};
    while (in.read(chunk.data(), chunk.size())) {
        // Now past the chunk's header: with a 16-byte chunk first, 12 + 8 + 16 + 8 puts the sound
        // at 44.
        offset += chunk.size();
        const uint32_t size = littleEndian(chunk, 4);
        if (std::memcmp(chunk.data(), "data", 4) == 0)
            return WavData{offset, size};
        // Chunks are padded to an even length.
        offset += size + (size & 1);
        // A seek past the end makes the next read fail, which ends the loop.
        in.seekg(static_cast<std::streamoff>(offset));
    }
    return std::nullopt;
}

}  // namespace test_support
