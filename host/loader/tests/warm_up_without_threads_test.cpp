// SPDX-License-Identifier: MIT
// The warm-up when the system lets no thread start (a process or memory
// limit): the warm-up is skipped, and the first call loads its library
// and reports a missing one as it would have anyway.
#include "plain_form.h"

#include "host/application.h"
#include "host/loader/function.h"
#include "host/runtime_error.h"
#include "host/testing/widgets.h"
#include "tests/support/no_thread_starts.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

loader::Function<int(int)> answer{"loader_warm_probe.dll", "probe_answer"};
loader::Function<int(int)> absent{"no_such_warm_library.dll", "probe_answer"};

using loader_test::PlainForm;

TEST(WarmUpWithoutThreads, IsSkippedAndTheCallStillLoadsAndReports)
{
    std::unique_ptr<PlainForm> form;
    {
        const test_support::NoThreadStarts limited;
        form = host::start<PlainForm>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form)));
        // The warm-up is booked for soon after the first paint.
        QTest::qWait(300);
    }
    EXPECT_EQ(answer(1), 43);
    try {
        absent(0);
        ADD_FAILURE() << "the call of a missing library did not fail";
    } catch (const host::RuntimeError& error) {
        EXPECT_EQ(error.number(), 48);
    }
}

}  // namespace
