// SPDX-License-Identifier: MIT
#include "service_interfaces/media_control.h"

#include "error_codes.h"
#include "error_report.h"
#include "error_texts.h"
#include "interpreter.h"
#include "reply_buffer.h"

#include <exception>
#include <mutex>
#include <string>
#include <utility>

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

// How the last command of this thread ended: Error::none after a success.
// An error text asked for on the thread names what that command tried.
thread_local winmm::Failure lastFailure{winmm::Error::none};

// The failure of a command that threw. Besides the service's own failures,
// only the system's refusals can be thrown here (memory, a thread, a lock),
// and all of them are resources the system ran out of.
winmm::Failure failureOf(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const winmm::Failure& failure) {
        return failure;
    } catch (...) {
        return {winmm::Error::outOfMemory};
    }
}

// Keeps `failure` as the thread's last and, when it names what it tried,
// tells it on standard error. Returns its code.
int32_t fail(winmm::Failure failure)
{
    if (failure.subject != winmm::Subject::none)
        winmm::reportOnStandardError(winmm::failureText(failure));
    lastFailure = std::move(failure);
    return static_cast<int32_t>(lastFailure.error);
}

}  // namespace

// No exception may leave these functions: their callers are C programs.

int32_t mciSendStringA(const char* command, char* reply, uint32_t length, intptr_t) noexcept
{
    try {
        std::lock_guard lock(commandLock());
        const std::string text = interpreter().execute(command ? command : "");
        // Replies are ASCII: one byte, one character.
        winmm::fillBuffer(std::u16string(text.begin(), text.end()), reply, length);
        lastFailure = {winmm::Error::none};
        return 0;
    } catch (...) {
        winmm::fillBuffer({}, reply, length);
        try {
            return fail(failureOf(std::current_exception()));
        } catch (...) {
            lastFailure = {winmm::Error::outOfMemory};
            return static_cast<int32_t>(winmm::Error::outOfMemory);
        }
    }
}

int32_t mciGetErrorStringA(int32_t code, char* buffer, uint32_t length) noexcept
{
    const std::optional<std::u16string_view> text = winmm::errorText(code);
    if (!text || !buffer || length == 0)
        return 0;
    try {
        if (static_cast<int32_t>(lastFailure.error) == code)
            winmm::fillBuffer(winmm::failureText(lastFailure, length - 1), buffer, length);
        else
            winmm::fillBuffer(*text, buffer, length);
        return 1;
    } catch (...) {
        buffer[0] = '\0';
        return 0;
    }
}
