// SPDX-License-Identifier: MIT
// Each function is looked up at its own first call: a service without
// mciGetErrorStringA serves every command until the first one that fails.
#include "player/mci_channel.h"

#include "host/runtime_error.h"
#include "tests/support/shown_recorder.h"

#include <gtest/gtest.h>

namespace {

TEST(MciChannelWithoutErrorTexts, FailsOnlyAtTheFirstFailedCommand)
{
    const test_support::ShownRecorder recorder;
    host::Text reply;
    EXPECT_EQ(player::mci_string(u"ok", reply), 0);
    EXPECT_EQ(reply, u"fine");
    EXPECT_EQ(player::mci_string(u"ok", reply), 0);
    try {
        player::mci_string(u"fail", reply);
        FAIL() << "the failed command did not raise the run-time error";
    } catch (const host::RuntimeError& error) {
        EXPECT_EQ(error.number(), 453);
        EXPECT_NE(error.text().find(u"mciGetErrorStringA"), std::u16string::npos);
    }
    EXPECT_EQ(recorder.beeps(), 1);
}

}  // namespace
