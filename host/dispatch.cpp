/*
 * Runs event handlers and decides what happens when an exception escapes one. dispatch passes a
 * RuntimeError on unchanged and wraps other standard exceptions as error 51. reportUnhandled then
 * gives the error to the hook, if one is set, and returns, so the program goes on; otherwise it
 * writes the error, shows it and ends the process.
 */
#include "dispatch.h"

#include "runtime_error.h"
#include "services.h"
#include "testing.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

std::function<void(const RuntimeError&)>& unhandledHook()
{
    static std::function<void(const RuntimeError&)> hook;
    return hook;
}

void reportUnhandled(const RuntimeError& error)
{
    if (unhandledHook()) {
        unhandledHook()(error);
        return;
    }
    const std::u16string text =
        u"実行時エラー '" + QString::number(error.number()).toStdU16String() + u"':\n\n" + error.text();
    // simplified() turns the line breaks into single spaces, so the message takes one line.
    std::fprintf(stderr, "%s: %s\n", QString::fromStdU16String(programTitle()).toLocal8Bit().constData(),
                 QString::fromStdU16String(text).simplified().toLocal8Bit().constData());
    // Flushed before the message box, which waits for the user, and because _Exit need not flush.
    std::fflush(stderr);
    messageBox(text, style::critical);
    // The program's state is whatever the failed handler left: end at once
    // rather than run destructors over it.
    std::_Exit(1);
}

}  // namespace

void dispatch(const std::function<void()>& call)
{
    if (!call)
        return;
    try {
        call();
    } catch (const RuntimeError& error) {
        reportUnhandled(error);
    } catch (const std::exception& error) {
        reportUnhandled(RuntimeError(51, u"内部エラー: " + QString::fromLocal8Bit(error.what()).toStdU16String()));
    }
}

namespace testing {
void setUnhandledErrorHook(std::function<void(const RuntimeError&)> hook) { unhandledHook() = std::move(hook); }
}  // namespace testing

}  // namespace host
