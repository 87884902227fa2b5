#include "short_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// A byte that a command-string parser may take for a separator or a quote.
bool misreadable(unsigned char c) { return c <= ' ' || c == '"' || c == 0x7F; }

bool readable(const std::string& path)
{
    for (const char c : path)
        if (misreadable(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A folder of ours, private to the user: made if missing, and used only
// when it is a real folder (not a link) that nobody else owns or may enter.
bool privateFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    return ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() &&
           (info.st_mode & 077) == 0;
}

std::optional<fs::path> aliasFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    fs::path base = runtime && *runtime == '/' ? fs::path(runtime) / "mado"
                                                : fs::path("/tmp") / ("mado-" + std::to_string(::geteuid()));
    if (!privateFolder(base) || !privateFolder(base / "short"))
        return std::nullopt;
    return base / "short";
}

uint64_t fnv1a(const std::string& text)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ull;
    return hash;
}

// The extension, when it is short and plain enough to keep in an alias.
std::string plainExtension(const fs::path& path)
{
    const std::string extension = path.extension().string();
    if (extension.size() > 8)
        return {};
    for (size_t i = 1; i < extension.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(extension[i])))
            return {};
    return extension;
}

// The alias of `target`, made or found again; nothing when it cannot be.
std::optional<std::string> aliasOf(const fs::path& target)
{
    const std::optional<fs::path> folder = aliasFolder();
    if (!folder || !readable(folder->string()))
        return std::nullopt;
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(target.string())));
    const fs::path alias = *folder / (name + plainExtension(target));

    std::error_code error;
    if (fs::is_symlink(alias, error) && fs::read_symlink(alias, error) == target)
        return alias.string();
    // Made beside it and renamed over it, so that a process looking at the
    // alias meanwhile sees the old link or the new one, never none.
    const fs::path fresh = alias.string() + "." + std::to_string(::getpid());
    fs::remove(fresh, error);
    if (::symlink(target.c_str(), fresh.c_str()) != 0)
        return std::nullopt;
    if (::rename(fresh.c_str(), alias.c_str()) != 0) {
        fs::remove(fresh, error);
        return std::nullopt;
    }
    return alias.string();
}

}  // namespace

uint32_t GetShortPathNameA(const char* longPath, char* buffer, uint32_t length)
{
    if (!longPath || !*longPath)
        return 0;
    struct stat info {};
    if (::stat(longPath, &info) != 0)
        return 0;
    std::error_code error;
    const fs::path absolute = fs::absolute(longPath, error);
    if (error)
        return 0;
    std::string shortPath = absolute.string();
    if (!readable(shortPath) || shortPath.size() >= length) {
        const std::optional<std::string> alias = aliasOf(absolute);
        if (!alias)
            return 0;
        shortPath = *alias;
    }
    if (!buffer || shortPath.size() >= length)
        return static_cast<uint32_t>(shortPath.size() + 1);
    std::memcpy(buffer, shortPath.c_str(), shortPath.size() + 1);
    return static_cast<uint32_t>(shortPath.size());
}
