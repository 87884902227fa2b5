// SPDX-License-Identifier: MIT
#include "host/numeric.h"
#include "host/run_handler.h"
#include "host/services.h"
#include "host/testing/seams.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Runs handlers through host::runHandler and checks where an error that escapes them goes. With no
// hook set, the error text is written to stderr, a message box is shown and the program exits with
// code 1, so that case runs in an EXPECT_EXIT child process. With a hook set, the hook receives
// the error and the caller carries on to the next handler.
TEST(ErrorReport, AnUnhandledErrorIsShownWrittenAndEndsTheProgram)
{
    EXPECT_EXIT(
        {
            host::testing::setMessageBoxHook(
                [](const std::u16string& text, int16_t style, const std::u16string& title) {
                    // The box carries the program's title and the stop icon.
                    if (title == u"テスト" && style == host::style::critical &&
                        text.find(u"オーバーフローしました。") != std::u16string::npos)
                        std::fputs("box shown\n", stderr);
                    return int16_t(1);
                });
            host::runHandler([] { (void)(host::Int16(32767) + 1); });
            std::fputs("still running\n", stderr);
        },
        ::testing::ExitedWithCode(1), "オーバーフローしました。(.|\n)*box shown");
}

TEST(ErrorReport, EveryErrorEscapingAHandlerReachesTheHook)
{
    std::vector<int> numbers;
    host::testing::setUnhandledErrorHook([&](const host::RuntimeError& e) { numbers.push_back(e.number()); });
    host::runHandler([] { (void)(host::Int16(1) / 0); });
    host::runHandler([] { throw std::out_of_range("x"); });
    host::runHandler([] {});
    // The hook holds a reference to the local vector, so it is removed before the vector goes out
    // of scope.
    host::testing::setUnhandledErrorHook({});
    // Division by zero arrives as 11 and the std::out_of_range as 51; the handler that throws
    // nothing adds no entry.
    EXPECT_EQ(numbers, (std::vector<int>{11, 51}));
}

}  // namespace
