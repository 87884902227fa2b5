// SPDX-License-Identifier: MIT
#include "run_handler.h"

#include "host/runtime_error.h"
#include "host/services.h"
#include "internal/hooks.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

void report(const RuntimeError& error)
{
    if (const auto& hook = internal::hooks().unhandledError) {
        hook(error);
        return;
    }
    const std::u16string text =
        u"実行時エラー '" + QString::number(error.number()).toStdU16String() + u"':\n\n" + error.text();
    std::fprintf(stderr, "%s: %s\n", QString::fromStdU16String(programTitle()).toLocal8Bit().constData(),
                 QString::fromStdU16String(text).simplified().toLocal8Bit().constData());
    std::fflush(stderr);
    messageBox(text, style::critical);
    // The program's state is whatever the failed handler left: end at once
    // rather than run destructors over it.
    std::_Exit(1);
}

}  // namespace

void reportUnhandled(const std::exception_ptr& escaped)
{
    try {
        std::rethrow_exception(escaped);
    } catch (const RuntimeError& error) {
        report(error);
    } catch (const std::exception& error) {
        report(errors::internalError(QString::fromLocal8Bit(error.what()).toStdU16String()));
    }
}

}  // namespace host
