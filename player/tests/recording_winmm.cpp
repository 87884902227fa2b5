// SPDX-License-Identifier: MIT
// A media service that records every command it is sent. Every command
// succeeds with an empty reply, except "open" commands while the test has
// asked them to fail. Tests reach the record through the two functions
// below, looked up by name like the service's own.
#include <cstdint>
#include <cstring>
#include <string>

namespace {

std::string commands;  // one command a line
bool failOpen = false;

constexpr int32_t cannotOpen = 275;
constexpr const char* cannotOpenText = "The file cannot be opened.";

}  // namespace

#define EXPORTED extern "C" __attribute__((visibility("default")))

EXPORTED int32_t mciSendStringA(const char* command, char* reply, uint32_t length, intptr_t)
{
    commands += command;
    commands += '\n';
    if (length > 0)
        reply[0] = '\0';
    return failOpen && std::strncmp(command, "open ", 5) == 0 ? cannotOpen : 0;
}

EXPORTED int32_t mciGetErrorStringA(int32_t code, char* text, uint32_t length)
{
    if (code != cannotOpen || length <= std::strlen(cannotOpenText))
        return 0;
    std::strcpy(text, cannotOpenText);
    return 1;
}

// Copies the commands recorded since the last call into `out` and forgets them.
EXPORTED void recording_take(char* out, uint32_t length)
{
    std::strncpy(out, commands.c_str(), length);
    out[length - 1] = '\0';
    commands.clear();
}

EXPORTED void recording_failOpen(int fail) { failOpen = fail != 0; }
