// SPDX-License-Identifier: MIT
// Fuzzes the soundfont check, the cut to a tune's presets and the reading
// of the cut, on files held in memory: a file the check passes is cut for
// two tunes; each cut reads back as its runs say (the file's bytes where it
// maps to the file), its RIFF size its own, passes the check itself, points
// each kept sample header into its new sample data at the sample's own
// points, and cut again for the same tune is the same cut.
#include "platform/winmm/soundfont_check.h"
#include "platform/winmm/soundfont_subset.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// A file in memory, by a path that opens it anew.
class MemoryFile {
public:
    MemoryFile() : fd_(::memfd_create("soundfont", MFD_CLOEXEC)), path_("/proc/self/fd/" + std::to_string(fd_)) {}
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;
    ~MemoryFile() { ::close(fd_); }

    void hold(const uint8_t* data, size_t size) const
    {
        if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, data, size, 0) != static_cast<ssize_t>(size))
            std::abort();
    }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

private:
    int fd_;
    std::string path_;
};

uint32_t get32(const uint8_t* at) { return at[0] | at[1] << 8 | at[2] << 16 | uint32_t{at[3]} << 24; }

// The cut read whole through readSubset, a piece of an odd size at a time
// so that pieces cross the borders between its runs.
std::vector<uint8_t> readWhole(const winmm::SoundfontSubset& cut, int fd)
{
    std::vector<uint8_t> bytes(cut.size());
    for (uint64_t at = 0; at < bytes.size(); at += 333)
        if (!winmm::readSubset(cut, fd, at, &bytes[at], std::min<uint64_t>(333, bytes.size() - at)))
            std::abort();
    uint8_t beyond = 0;
    if (winmm::readSubset(cut, fd, cut.size(), &beyond, 1))
        std::abort();
    return bytes;
}

// What the cut's runs say it holds: the file's bytes where a run maps to
// the file, the cut's own where it writes them.
std::vector<uint8_t> runsOf(const winmm::SoundfontSubset& cut, const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes;
    for (const winmm::SubsetRun& run : cut.runs) {
        const size_t within = run.written ? cut.written.size() : size;
        if (run.at != bytes.size() || run.size == 0 || run.from > within || run.size > within - run.from)
            std::abort();
        const uint8_t* from = (run.written ? cut.written.data() : data) + run.from;
        bytes.insert(bytes.end(), from, from + run.size);
    }
    return bytes;
}

// Where a soundfont that passed the check keeps its lists and chunks.
struct Lists {
    size_t samplesAt = 0, samplesEnd = 0;  // the sample-data LIST, header included
    size_t pointsAt = 0, points = 0;       // the 16-bit data
    size_t headersAt = 0, headers = 0;     // the sample headers, in records
};

Lists listsOf(const uint8_t* data, size_t size)
{
    Lists lists;
    const size_t end = std::min(size, 8 + size_t{get32(data + 4)});
    for (size_t at = 12; end - at >= 12;) {
        const size_t chunk = get32(data + at + 4);
        const size_t next = std::min(end, at + 8 + chunk + (chunk & 1));
        if (std::memcmp(data + at, "LIST", 4) == 0)
            for (size_t in = at + 12; at + 8 + chunk - in >= 8;) {
                const size_t inner = get32(data + in + 4);
                if (std::memcmp(data + at + 8, "sdta", 4) == 0 && lists.samplesEnd == 0 &&
                    std::memcmp(data + in, "smpl", 4) == 0)
                    lists.pointsAt = in + 8, lists.points = inner / 2;
                if (std::memcmp(data + at + 8, "pdta", 4) == 0 && lists.headers == 0 &&
                    std::memcmp(data + in, "shdr", 4) == 0)
                    lists.headersAt = in + 8, lists.headers = inner / 46;
                in = std::min(at + 8 + chunk, in + 8 + inner + (inner & 1));
            }
        if (std::memcmp(data + at, "LIST", 4) == 0 && std::memcmp(data + at + 8, "sdta", 4) == 0 &&
            lists.samplesEnd == 0)
            lists.samplesAt = at, lists.samplesEnd = next;
        if (std::memcmp(data + at, "LIST", 4) == 0 && std::memcmp(data + at + 8, "pdta", 4) == 0)
            break;
        at = next;
    }
    return lists;
}

// Where the cut writes its sample data anew, each kept header points into
// them, at the points the file's header of the same sample points to, moved
// by one amount.
void checkSampleHeaders(const uint8_t* data, size_t size, const std::vector<uint8_t>& cut)
{
    const Lists file = listsOf(data, size), ofCut = listsOf(cut.data(), cut.size());
    if (file.samplesEnd - file.samplesAt == ofCut.samplesEnd - ofCut.samplesAt &&
        std::equal(data + file.samplesAt, data + file.samplesEnd,
                   cut.begin() + static_cast<ptrdiff_t>(ofCut.samplesAt)))
        return;  // kept whole
    const auto same = [](const uint8_t* a, const uint8_t* b) {
        return std::memcmp(a, b, 20) == 0 && std::memcmp(a + 36, b + 36, 6) == 0 && std::memcmp(a + 44, b + 44, 2) == 0;
    };
    for (size_t h = 0; h + 1 < ofCut.headers; ++h) {
        const uint8_t* header = cut.data() + ofCut.headersAt + 46 * h;
        uint32_t points[4];
        for (int p = 0; p < 4; ++p)
            if ((points[p] = get32(header + 20 + 4 * p)) > ofCut.points)
                std::abort();
        bool found = false;
        for (size_t g = 0; g + 1 < file.headers && !found; ++g) {
            const uint8_t* original = data + file.headersAt + 46 * g;
            const uint32_t moved = get32(original + 20) - points[0];
            found = same(header, original);
            for (int p = 1; p < 4; ++p)
                found = found && get32(original + 20 + 4 * p) - points[p] == moved;
            const size_t length = points[1] > points[0] ? 2 * size_t{points[1] - points[0]} : 0;
            found = found && get32(original + 20) + uint64_t{length / 2} <= file.points &&
                std::memcmp(data + file.pointsAt + 2 * size_t{get32(original + 20)},
                            cut.data() + ofCut.pointsAt + 2 * size_t{points[0]}, length) == 0;
        }
        if (!found)
            std::abort();
    }
}

void checkCut(const MemoryFile& file, const uint8_t* data, size_t size, const winmm::TuneChoices& choices)
{
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(file.path(), choices);
    if (!cut)
        return;
    const std::vector<uint8_t> bytes = readWhole(*cut, file.fd());
    if (bytes != runsOf(*cut, data, size) || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        get32(&bytes[4]) != bytes.size() - 8 || std::memcmp(&bytes[8], "sfbk", 4) != 0)
        std::abort();
    static const MemoryFile cutFile;
    cutFile.hold(bytes.data(), bytes.size());
    if (winmm::checkSoundfont(cutFile.path()) != winmm::SoundfontCheck::sound)
        std::abort();
    checkSampleHeaders(data, size, bytes);
    const std::optional<winmm::SoundfontSubset> again = winmm::subsetSoundfont(cutFile.path(), choices);
    if (!again || readWhole(*again, cutFile.fd()) != bytes)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const MemoryFile file;
    file.hold(data, size);
    if (winmm::checkSoundfont(file.path()) != winmm::SoundfontCheck::sound)
        return 0;
    checkCut(file, data, size, {{33, 48}, true});
    checkCut(file, data, size, {{}, false});
    return 0;
}
