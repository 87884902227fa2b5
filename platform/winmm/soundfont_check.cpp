// SPDX-License-Identifier: MIT
#include "soundfont_check.h"

#include "soundfont_layout.h"

#include "posix/descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace winmm {

namespace {

constexpr uint64_t chunkHeaderSize = 8;

struct ChunkHeader {
    std::array<char, 4> name;
    uint64_t size;
};

class SoundfontFile {
public:
    explicit SoundfontFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

    // The file's size, or -1 when it is no ordinary file that opened.
    int64_t size() const
    {
        struct stat info = {};
        if (!fd_ || ::fstat(fd_.get(), &info) != 0 || !S_ISREG(info.st_mode))
            return -1;
        return info.st_size;
    }

    bool read(uint64_t at, void* into, size_t count) const
    {
        return ::pread(fd_.get(), into, count, static_cast<off_t>(at)) == static_cast<ssize_t>(count);
    }

    bool readChunkHeader(uint64_t at, ChunkHeader& header) const
    {
        std::array<uint8_t, chunkHeaderSize> bytes{};
        if (!read(at, bytes.data(), bytes.size()))
            return false;
        std::memcpy(header.name.data(), bytes.data(), 4);
        // The sizes are little-endian. The top byte is widened before its shift, because a value
        // of 0x80 or more would reach the sign bit of an int.
        header.size = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | uint64_t{bytes[7]} << 24;
        return true;
    }

    // True when the chunks from `begin` fill [begin, end) exactly (a last
    // pad byte aside), each inside it; the chunks of a LIST are walked too
    // when `depth` allows. In a preset-data list each chunk the format
    // names holds no more records than the service loads.
    bool chunksFit(uint64_t begin, uint64_t end, int depth, bool presetData = false) const
    {
        uint64_t at = begin;
        for (size_t count = 0; end - at >= chunkHeaderSize; ++count) {
            ChunkHeader header{};
            if (count == maxChunksInList || !readChunkHeader(at, header))
                return false;
            const uint64_t body = at + chunkHeaderSize;
            if (header.size > end - body)
                return false;
            const std::string_view name(header.name.data(), header.name.size());
            if (presetData)
                if (const PresetDataChunk* chunk = presetDataChunk(name);
                    chunk && header.size > chunk->record * chunk->maxRecords)
                    return false;
            if (depth > 0 && name == "LIST" && !listFits(body, header.size, depth - 1))
                return false;
            at = std::min(end, body + header.size + (header.size & 1));
        }
        return end - at <= 1;
    }

    // Whether the LIST whose body of `size` bytes begins at `body` holds
    // chunks that fit; a preset-data list is no larger than the service
    // loads.
    bool listFits(uint64_t body, uint64_t size, int depth) const
    {
        std::array<char, 4> kind{};
        if (size < 4 || !read(body, kind.data(), kind.size()))
            return false;
        const bool presetData = std::string_view(kind.data(), kind.size()) == "pdta";
        if (presetData && size > maxPresetDataSize)
            return false;
        return chunksFit(body + 4, body + size, depth, presetData);
    }

private:
    posix::Descriptor fd_;
};

}  // namespace

SoundfontCheck checkSoundfont(const std::string& path)
{
    const SoundfontFile file(path);
    const int64_t size = file.size();
    if (size < 0)
        return SoundfontCheck::notAFile;
    if (static_cast<uint64_t>(size) > maxSoundfontSize)
        return SoundfontCheck::broken;
    ChunkHeader riff{};
    std::array<char, 4> form{};
    if (!file.readChunkHeader(0, riff) || !file.read(chunkHeaderSize, form.data(), form.size()) ||
        std::memcmp(riff.name.data(), "RIFF", 4) != 0 || std::memcmp(form.data(), "sfbk", 4) != 0)
        return SoundfontCheck::broken;
    const uint64_t end = chunkHeaderSize + riff.size;
    // The RIFF size counts the four form bytes, so a smaller one is refused before chunksFit could
    // start beyond its end. Bytes after the RIFF chunk are allowed and not looked at.
    if (end > static_cast<uint64_t>(size) || riff.size < 4 || !file.chunksFit(chunkHeaderSize + 4, end, 1))
        return SoundfontCheck::broken;
    return SoundfontCheck::sound;
}

}  // namespace winmm
