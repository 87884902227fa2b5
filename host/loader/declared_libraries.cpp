// SPDX-License-Identifier: MIT
#include "host/loader/function.h"

#include "host/first_paint.h"
#include "resolve.h"

#include <exception>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace loader {

namespace {

struct Declared {
    std::mutex mutex;
    std::vector<std::string_view> names;
    std::thread warmer;

    ~Declared()
    {
        // Destroying a thread that is still joinable would end the program, so exit waits for the
        // loading to finish.
        if (warmer.joinable())
            warmer.join();
    }
};

Declared& declared()
{
    static Declared instance;
    return instance;
}

void warmUp()
{
    Declared& d = declared();
    std::lock_guard lock(d.mutex);
    if (d.warmer.joinable())
        return;
    // A warm-up that cannot start (no thread to be had, no memory) or
    // cannot load a library is only a lost head start: the first call
    // loads and reports as it would have anyway.
    try {
        d.warmer = std::thread([names = d.names] {
            for (std::string_view name : names)
                try {
                    preload(name);
                } catch (const std::exception&) {}
        });
    } catch (const std::exception&) {}
}

}  // namespace

void declareLibrary(const char* library)
{
    Declared& d = declared();
    std::lock_guard lock(d.mutex);
    for (std::string_view name : d.names)
        if (name == library)
            return;
    d.names.emplace_back(library);
    // Only the first name books the warm-up. warmUp runs later from a timer, not inside this call,
    // which still holds the mutex.
    if (d.names.size() == 1)
        host::afterFirstPaint(&warmUp);
}

}  // namespace loader
