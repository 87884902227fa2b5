// SPDX-License-Identifier: MIT
// 100 000 month steps, forwards and back, with memory flat (tests/support/long_run.h).
#include "calendar_fixture.h"

#include "tests/support/long_run.h"

TEST_F(CalendarTest, HundredThousandMonthStepsKeepMemoryFlat)
{
    test_support::runLong(100000, [&](int i) {
        if (i % 2)
            form->Command1_Click();
        else
            form->Command2_Click();
    });
    EXPECT_EQ(utf8(heading()), "2004年9月");
}
