// SPDX-License-Identifier: MIT
#include "resolve.h"

#include "code_page/code_page.h"
#include "host/runtime_error.h"
#include "host/services.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string>

namespace loader {

namespace {

// Declared names are ASCII, so each byte is one character.
std::u16string widened(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

std::string baseName(std::string_view library)
{
    std::string name(library);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    constexpr std::string_view suffix = ".dll";
    if (name.size() > suffix.size() && name.ends_with(suffix))
        name.resize(name.size() - suffix.size());
    return name;
}

// The folder of the running program, in the bytes the system holds its
// path in: a copy converted to text and back may name another folder.
std::string programFolder()
{
    std::string file(PATH_MAX, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", file.data(), file.size());
    if (length <= 0 || static_cast<size_t>(length) >= file.size())
        return code_page::fromUnicode(host::programDirectory());
    file.resize(static_cast<size_t>(length));
    const size_t slash = file.rfind('/');
    return slash == 0 ? std::string("/") : file.substr(0, slash);
}

// The dynamic loader reads "$ORIGIN", "$LIB" and "$PLATFORM" in a name as
// its own words, so a folder named with one would lead it elsewhere. The
// file is opened by its path as it is and loaded through the descriptor.
// The dynamic loader knows a library by the name it was loaded under, so
// the descriptor of a loaded library stays open: its number, and with it
// that name, must never come to stand for another file.
void* openLibrary(const std::filesystem::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    void* handle = dlopen(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        ::close(descriptor);
    return handle;
}

// Loaded libraries by file, kept for the whole run. The programs' call and
// the warm-up thread both load, so the cache takes one at a time; it is
// never destroyed, as the warm-up may still load while the program exits.
void* load(const std::filesystem::path& file)
{
    struct Cache {
        std::mutex mutex;
        std::map<std::filesystem::path, void*> loaded;
    };
    static Cache& cache = *new Cache;
    std::lock_guard lock(cache.mutex);
    if (auto found = cache.loaded.find(file); found != cache.loaded.end())
        return found->second;
    void* handle = openLibrary(file);
    if (handle)
        cache.loaded.emplace(file, handle);
    return handle;
}

}  // namespace

std::filesystem::path libraryFile(std::string_view library)
{
    const std::filesystem::path folder = std::filesystem::path(programFolder()) / MADO_BIN_TO_LIB;
    return (folder / ("lib" + baseName(library) + ".so")).lexically_normal();
}

void preload(std::string_view library) { load(libraryFile(library)); }

void* resolve(std::string_view library, std::string_view function)
{
    void* handle = load(libraryFile(library));
    if (!handle)
        throw host::errors::libraryNotFound(widened(library));
    void* address = dlsym(handle, std::string(function).c_str());
    if (!address)
        throw host::errors::entryPointNotFound(widened(library), widened(function));
    return address;
}

}  // namespace loader
