// SPDX-License-Identifier: MIT
#include "service_interfaces/short_path.h"

#include "alias_folder.h"
#include "readable_path.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The hash depends on the path's bytes alone, so a repeated call asks linkTo for the same name and
// finds its link again.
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
    // The size counts the dot: ".markdown" with its 9 bytes is dropped, ".mid" is kept.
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
    // Sixteen hex digits, zero-padded, and the NUL.
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(fnv1a(target.string())));
    return kernel32::linkTo(target.string(), name + plainExtension(target));
}

uint32_t shortPathName(const char* longPath, char* buffer, uint32_t length)
{
    if (!longPath || !*longPath)
        return 0;
    struct stat info = {};
    if (::stat(longPath, &info) != 0)
        return 0;
    std::error_code error;
    const fs::path absolute = fs::absolute(longPath, error);
    if (error)
        return 0;
    std::string shortPath = absolute.string();
    if (!kernel32::readable(shortPath) || shortPath.size() >= length) {
        // With no room for an alias (a full disk, no descriptor left), the
        // path between quotes still reads as one word.
        if (const std::optional<std::string> alias = aliasOf(absolute))
            shortPath = *alias;
        else if (kernel32::quotable(shortPath))
            shortPath = '"' + shortPath + '"';
        else
            return 0;
    }
    if (!buffer || shortPath.size() >= length)
        return static_cast<uint32_t>(shortPath.size() + 1);
    std::memcpy(buffer, shortPath.c_str(), shortPath.size() + 1);
    return static_cast<uint32_t>(shortPath.size());
}

}  // namespace

uint32_t GetShortPathNameA(const char* longPath, char* buffer, uint32_t length) noexcept
{
    // No exception may leave a function of C callers: a path that cannot be
    // shortened for want of memory has no short form.
    try {
        return shortPathName(longPath, buffer, length);
    } catch (...) {
        return 0;
    }
}
