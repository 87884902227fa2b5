// SPDX-License-Identifier: MIT
// The warm-up after the first paint: it loads a declared library before its
// first call, and a missing library or function is still told only by that
// call.
#include "plain_form.h"

#include "host/application.h"
#include "host/loader/function.h"
#include "host/runtime_error.h"
#include "host/testing/seams.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Watches the process's memory map to see when a declared library arrives, and counts the errors
// that reach the unhandled-error hook meanwhile. The functions are declared at namespace scope, so
// they exist before the form starts. They are called only after the wait, since a call would load
// the library by itself and hide whether the warm-up did.
loader::Function<int(int)> warmAnswer{"loader_warm_probe.dll", "probe_answer"};
loader::Function<int(int)> warmMissingFunction{"loader_warm_probe.dll", "probe_missing"};
loader::Function<int(int)> warmAbsent{"no_such_warm_library.dll", "probe_answer"};

// The slash is part of the match, so a longer file name with the same ending does not count.
bool mapped(const std::string& fileName)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.ends_with("/" + fileName))
            return true;
    return false;
}

using loader_test::PlainForm;

int errorNumberOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const host::RuntimeError& error) {
        return error.number();
    }
    // Zero stands for a call that raised no run-time error.
    return 0;
}

TEST(WarmUp, LoadsDeclaredLibrariesAfterTheFirstPaintAndReportsOnlyAtTheCall)
{
    const std::string probe = "libloader_warm_probe.so";
    int reported = 0;
    host::testing::setUnhandledErrorHook([&](const host::RuntimeError&) { ++reported; });
    ASSERT_FALSE(mapped(probe)) << "loaded before any window was painted";

    auto form = host::start<PlainForm>();
    QElapsedTimer waited;
    waited.start();
    // The paint and what follows it need the event loop, so events are handled in turns until the
    // library shows up or ten seconds have passed.
    while (!mapped(probe) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(mapped(probe)) << "not loaded after the first paint";
    EXPECT_EQ(reported, 0) << "a missing library was reported before its call";

    EXPECT_EQ(errorNumberOf([] { warmAbsent(0); }), 48);
    EXPECT_EQ(errorNumberOf([] { warmMissingFunction(0); }), 453);
    EXPECT_EQ(warmAnswer(1), 43);
    // The hook refers to a local counter and must be gone before the test returns.
    host::testing::setUnhandledErrorHook(nullptr);
}

}  // namespace
