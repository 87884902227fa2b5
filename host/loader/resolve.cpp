#include "resolve.h"

#include "code_page/code_page.h"
#include "host/runtime_error.h"
#include "host/services.h"

#include <dlfcn.h>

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

// Loaded libraries by file, kept for the whole run.
void* load(const std::filesystem::path& file)
{
    static std::mutex mutex;
    static std::map<std::filesystem::path, void*> loaded;
    std::lock_guard lock(mutex);
    if (auto found = loaded.find(file); found != loaded.end())
        return found->second;
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle)
        loaded.emplace(file, handle);
    return handle;
}

}  // namespace

std::filesystem::path libraryFile(std::string_view library)
{
    const std::filesystem::path folder = std::filesystem::path(code_page::fromUnicode(host::programDirectory())) / MADO_BIN_TO_LIB;
    return (folder / ("lib" + baseName(library) + ".so")).lexically_normal();
}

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
