// SPDX-License-Identifier: MIT
#include "mci_channel.h"

#include "ansi_buffer.h"

#include "host/services.h"
#include "code_page/code_page.h"
#include "host/loader/function.h"

namespace player {

namespace {

// Sends command strings to the system and brings back its answers, converting between the
// program's Unicode text and the code page on the way. Each call fills an AnsiBuffer of its own
// and takes the text before the first NUL.
loader::Function<int32_t(const char*, char*, uint32_t, intptr_t)> mciSendStringA{"winmm.dll", "mciSendStringA"};
loader::Function<int32_t(int32_t, char*, uint32_t)> mciGetErrorStringA{"winmm.dll", "mciGetErrorStringA"};
loader::Function<uint32_t(const char*, char*, uint32_t)> GetShortPathNameA{"kernel32", "GetShortPathNameA"};

}  // namespace

int32_t mci_string(const host::Text& sndstring, host::Text& rtnstring)
{
    AnsiBuffer buffer;
    const std::string command = code_page::fromUnicode(sndstring);
    const int32_t code =
        buffer.pass([&](char* bytes) { return mciSendStringA(command.c_str(), bytes, AnsiBuffer::length, 0); });
    if (code != 0) {
        host::beep();
        // The error text goes into the same buffer, over anything the failed command left there.
        buffer.pass([&](char* bytes) { return mciGetErrorStringA(code, bytes, AnsiBuffer::length); });
    }
    // An empty reply begins with a NUL and so empties `rtnstring`; with no NUL among the 256
    // characters, `rtnstring` keeps its earlier text.
    if (std::optional<host::Text> reply = buffer.beforeFirstNul())
        rtnstring = std::move(*reply);
    return code;
}

host::Text get_ShortName(const host::Text& longName)
{
    AnsiBuffer buffer;
    const std::string name = code_page::fromUnicode(longName);
    buffer.pass([&](char* bytes) { return GetShortPathNameA(name.c_str(), bytes, AnsiBuffer::length); });
    // A fresh buffer is all NULs, so a call that writes nothing gives the empty text.
    return buffer.beforeFirstNul().value_or(host::Text());
}

}  // namespace player
