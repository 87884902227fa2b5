// SPDX-License-Identifier: MIT
// A media service with mciSendStringA alone: "ok" succeeds with the reply
// "fine", everything else fails with code 1.
#include <cstdint>
#include <cstring>

extern "C" __attribute__((visibility("default"))) int32_t mciSendStringA(const char* command, char* reply,
                                                                         uint32_t length, intptr_t)
{
    const bool ok = std::strcmp(command, "ok") == 0;
    if (length >= 5)
        std::strcpy(reply, ok ? "fine" : "");
    return ok ? 0 : 1;
}
