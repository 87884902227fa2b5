// SPDX-License-Identifier: MIT
// A short-path service that gives every path the one short form
// "/SHORT~1/PIO.MID", so that a test sees which name an "open" carries.
#include <cstdint>
#include <cstring>

extern "C" __attribute__((visibility("default"))) uint32_t GetShortPathNameA(const char*, char* shortName,
                                                                             uint32_t length)
{
    constexpr const char* name = "/SHORT~1/PIO.MID";
    if (length <= std::strlen(name))
        return 0;
    std::strcpy(shortName, name);
    return uint32_t(std::strlen(name));
}
