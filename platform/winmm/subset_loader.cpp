// SPDX-License-Identifier: MIT
#include "subset_loader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <mutex>

namespace winmm {

namespace {

// Connects FluidSynth's file callbacks to cuts through a table from name to cut. A ServedSubset
// enters itself when built and leaves when destroyed; openSubset looks a name up and returns a
// handle that the read, seek and tell callbacks work on until closeOpen frees it. The mutex guards
// the table and the counter, while a handle's position has no lock.
std::mutex servedMutex;
std::map<std::string, const SoundfontSubset*> served;
uint64_t servedCount = 0;

struct OpenSubset {
    const SoundfontSubset* subset;
    int fd;
    // Position within the cut, not within the file behind `fd`.
    uint64_t at = 0;
};

void* openSubset(const char* name)
{
    std::lock_guard lock(servedMutex);
    const auto found = served.find(name);
    if (found == served.end())
        return nullptr;
    // O_NONBLOCK keeps the open from waiting for a writer if the path is a FIFO.
    const int fd = ::open(found->second->path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return fd < 0 ? nullptr : new OpenSubset{found->second, fd};
}

int readOpen(void* into, fluid_long_long_t count, void* handle)
{
    auto* open = static_cast<OpenSubset*>(handle);
    if (count < 0 ||
        !readSubset(*open->subset, open->fd, open->at, static_cast<uint8_t*>(into), static_cast<size_t>(count)))
        return FLUID_FAILED;
    open->at += static_cast<uint64_t>(count);
    return FLUID_OK;
}

int seekOpen(void* handle, fluid_long_long_t offset, int origin)
{
    auto* open = static_cast<OpenSubset*>(handle);
    const auto size = static_cast<fluid_long_long_t>(open->subset->size());
    const fluid_long_long_t base = origin == SEEK_SET ? 0
        : origin == SEEK_CUR                          ? static_cast<fluid_long_long_t>(open->at)
                                                      : size;
    // The end itself is a valid position: in a cut of 100 bytes, SEEK_END with 0 gives 100 and
    // with 1 fails.
    if (base + offset < 0 || base + offset > size)
        return FLUID_FAILED;
    open->at = static_cast<uint64_t>(base + offset);
    return FLUID_OK;
}

fluid_long_long_t tellOpen(void* handle)
{
    return static_cast<fluid_long_long_t>(static_cast<OpenSubset*>(handle)->at);
}

int closeOpen(void* handle)
{
    auto* open = static_cast<OpenSubset*>(handle);
    ::close(open->fd);
    delete open;
    return FLUID_OK;
}

}  // namespace

ServedSubset::ServedSubset(SoundfontSubset subset) : subset_(std::move(subset))
{
    std::lock_guard lock(servedMutex);
    // The count keeps two cuts of one path apart, as in `a.sf2 (cut 1)` and `a.sf2 (cut 2)`.
    name_ = subset_.path + " (cut " + std::to_string(++servedCount) + ")";
    served[name_] = &subset_;
}

ServedSubset::~ServedSubset()
{
    std::lock_guard lock(servedMutex);
    served.erase(name_);
}

void addSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    fluid_sfloader_set_callbacks(loader, openSubset, readOpen, seekOpen, tellOpen, closeOpen);
    fluid_synth_add_sfloader(synth, loader);
}

}  // namespace winmm
