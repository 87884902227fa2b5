// SPDX-License-Identifier: MIT
// Fuzzes the soundfont check, the cut to a tune's presets and the reading
// of the cut, on files held in memory: a file the check passes is cut for
// two tunes; each cut reads back as the file up to its preset data with the
// RIFF size made its own, passes the check itself, and cut again for the
// same tune is the same cut.
#include "platform/winmm/soundfont_check.h"
#include "platform/winmm/soundfont_subset.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

// The cut read whole through readSubset, a piece of an odd size at a time
// so that pieces cross the border between the file and the preset data.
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

void checkCut(const MemoryFile& file, const uint8_t* data, size_t size, const winmm::TuneChoices& choices)
{
    const std::optional<winmm::SoundfontSubset> cut = winmm::subsetSoundfont(file.path(), choices);
    if (!cut)
        return;
    if (cut->presetDataAt < 12 || cut->presetDataAt > size)
        std::abort();
    const std::vector<uint8_t> bytes = readWhole(*cut, file.fd());
    for (size_t i = 0; i < cut->presetDataAt; ++i)
        if (bytes[i] != (i >= 4 && i < 8 ? uint8_t((cut->size() - 8) >> (8 * (i - 4))) : data[i]))
            std::abort();
    static const MemoryFile cutFile;
    cutFile.hold(bytes.data(), bytes.size());
    if (winmm::checkSoundfont(cutFile.path()) != winmm::SoundfontCheck::sound)
        std::abort();
    const std::optional<winmm::SoundfontSubset> again = winmm::subsetSoundfont(cutFile.path(), choices);
    if (again && (again->presetDataAt != cut->presetDataAt || again->presetData != cut->presetData))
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
