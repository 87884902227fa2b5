// SPDX-License-Identifier: MIT
#include "media_control.h"

#include "error_codes.h"
#include "error_texts.h"
#include "interpreter.h"
#include "reply_buffer.h"

#include <mutex>
#include <new>
#include <string>

namespace {

// The service's one interpreter. Its devices are closed when the process
// ends, which stops their sound.
winmm::Interpreter& interpreter()
{
    static winmm::Interpreter instance;
    return instance;
}

std::mutex& commandLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace

int32_t mciSendStringA(const char* command, char* reply, uint32_t length, intptr_t)
{
    std::lock_guard lock(commandLock());
    winmm::Error result = winmm::Error::none;
    std::string text;
    try {
        text = interpreter().execute(command ? command : "");
    } catch (const winmm::Failure& failure) {
        result = failure.error;
    } catch (const std::bad_alloc&) {
        result = winmm::Error::outOfMemory;
    }
    // Replies are ASCII: one byte, one character.
    winmm::fillBuffer(std::u16string(text.begin(), text.end()), reply, length);
    return static_cast<int32_t>(result);
}

int32_t mciGetErrorStringA(int32_t code, char* buffer, uint32_t length)
{
    const std::optional<std::u16string_view> text = winmm::errorText(code);
    if (!text || !buffer || length == 0)
        return 0;
    winmm::fillBuffer(*text, buffer, length);
    return 1;
}
