// SPDX-License-Identifier: MIT
#include "resolve.h"

#include "code_page/code_page.h"
#include "host/runtime_error.h"
#include "host/services.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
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

// The same file as `checked` is under `name`, and an ordinary one: a FIFO
// or device in the library's place counts as no library, and is never
// opened, so it cannot hold up the load.
bool namesCheckedFile(const std::string& name, const struct stat& checked)
{
    struct stat now = {};
    return ::stat(name.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == checked.st_dev &&
        now.st_ino == checked.st_ino;
}

// The name the dynamic loader is given for a file, which it keeps as the
// library's own: debuggers read it and "$ORIGIN" in the library is taken
// from it. That is the file's path, unless the path holds a "$": the
// loader reads "$ORIGIN", "$LIB" and "$PLATFORM" in a name as its own
// words, so a folder named with one would lead it elsewhere. Such a
// folder is opened and named through the process's descriptor of it, a
// name that means that folder to every process while this one lives; the
// descriptor of a loaded library's folder stays open for the run, so that
// its number never comes to stand for another folder.
class LoaderName {
public:
    explicit LoaderName(const std::filesystem::path& file)
    {
        if (file.native().find('$') == std::string::npos) {
            name_ = file.native();
            return;
        }
        folder_ = ::open(file.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (folder_ >= 0)
            name_ = "/proc/" + std::to_string(::getpid()) + "/fd/" + std::to_string(folder_) + "/" +
                file.filename().native();
    }
    ~LoaderName()
    {
        if (folder_ >= 0)
            ::close(folder_);
    }
    LoaderName(const LoaderName&) = delete;
    LoaderName& operator=(const LoaderName&) = delete;

    // Empty when the folder cannot be opened.
    const std::string& name() const { return name_; }
    // The library is loaded under the name: it stays valid for the run.
    void keep() { folder_ = -1; }

private:
    std::string name_;
    int folder_ = -1;
};

// Loads `file` when its name leads to the same ordinary file before and
// after the loader has read it, so that a file swapped in meanwhile is not
// taken for the library.
void* openLibrary(const std::filesystem::path& file)
{
    LoaderName loaderName(file);
    const std::string& name = loaderName.name();
    struct stat checked = {};
    if (name.empty() || ::stat(name.c_str(), &checked) != 0 || !namesCheckedFile(name, checked))
        return nullptr;
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle && !namesCheckedFile(name, checked)) {
        dlclose(handle);
        return nullptr;
    }
    if (handle)
        loaderName.keep();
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
