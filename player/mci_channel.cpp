// SPDX-License-Identifier: MIT
#include "mci_channel.h"

#include "ansi_buffer.h"

#include "system_functions.h"

#include "code_page/code_page.h"
#include "host/services.h"

namespace player {

namespace system {

// `decltype` repeats the const type declared in the header, so a signature is changed there alone.
decltype(mciSendStringA) mciSendStringA{"winmm.dll", "mciSendStringA"};
decltype(mciGetErrorStringA) mciGetErrorStringA{"winmm.dll", "mciGetErrorStringA"};
decltype(GetShortPathNameA) GetShortPathNameA{"kernel32", "GetShortPathNameA"};

}  // namespace system

int32_t mci_string(const host::Text& sndstring, host::Text& rtnstring)
{
    AnsiBuffer buffer;
    const std::string command = code_page::fromUnicode(sndstring);
    const int32_t code =
        buffer.pass([&](char* bytes) { return system::mciSendStringA(command.c_str(), bytes, AnsiBuffer::length, 0); });
    if (code != 0) {
        host::beep();
        // The same buffer is passed again, so the error text lands over what the failed command
        // left, while `code` still holds the command's own result.
        buffer.pass([&](char* bytes) { return system::mciGetErrorStringA(code, bytes, AnsiBuffer::length); });
    }
    // Without a NUL in the buffer, `rtnstring` keeps what the caller passed in.
    if (std::optional<host::Text> reply = buffer.beforeFirstNul())
        rtnstring = std::move(*reply);
    return code;
}

host::Text get_ShortName(const host::Text& longName)
{
    AnsiBuffer buffer;
    const std::string name = code_page::fromUnicode(longName);
    // The returned length is not used: the buffer starts as all NULs, so if nothing is written the
    // first NUL is at 0 and the result is empty.
    buffer.pass([&](char* bytes) { return system::GetShortPathNameA(name.c_str(), bytes, AnsiBuffer::length); });
    return buffer.beforeFirstNul().value_or(host::Text());
}

}  // namespace player
