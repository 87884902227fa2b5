// SPDX-License-Identifier: MIT
#pragma once
// A locale for tests of other character sets, made with localedef when the
// system lacks it.

#include <locale.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace test_support {

// The LOCPATH under which `locale` (from the definition `source` and the
// character set `charmap`) exists: empty when the system has it, else
// `folder`, where it is made once; nothing when it cannot be made.
inline std::optional<std::string> localePath(const std::string& locale, const std::string& source,
                                             const std::string& charmap, const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    if (locale_t present = ::newlocale(LC_CTYPE_MASK, locale.c_str(), locale_t{})) {
        ::freelocale(present);
        return std::string();
    }
    const fs::path made = folder / locale;
    if (!fs::exists(made)) {
        fs::create_directories(folder);
        const fs::path fresh = folder / (locale + "." + std::to_string(::getpid()));
        const std::string command =
            "localedef -i " + source + " -f " + charmap + " '" + fresh.string() + "' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return std::nullopt;
        std::error_code error;
        fs::rename(fresh, made, error);
        fs::remove_all(fresh, error);
    }
    return fs::exists(made) ? std::optional(folder.string()) : std::nullopt;
}

}  // namespace test_support
