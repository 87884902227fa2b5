// SPDX-License-Identifier: MIT
// Long runs of the player against the real services: many play/stop cycles
// of the window and many open/close cycles of the command channel leave
// memory flat and no thread or file descriptor behind (tests/support/long_run.h),
// and every tune is heard. MADO_LONG_RUN_CYCLES sets the number of cycles
// (1000 unless set).
#include "real_services.h"

#include "player/mci_channel.h"
#include "tests/support/long_run.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace player_test;

int cycles()
{
    const char* value = std::getenv("MADO_LONG_RUN_CYCLES");
    return value ? std::max(std::atoi(value), 2) : 1000;
}

class LongRun : public RealServices {};

TEST_F(LongRun, PlayStopCyclesStayFlatAndEveryTuneIsHeard)
{
    test_support::runLong(cycles(), [this](int i) {
        clickPlay();
        ASSERT_EQ(form_->playing, -1) << "cycle " << i;
        ASSERT_TRUE(audible()) << "the tune of cycle " << i << " was not heard";
        clickStop();
        ASSERT_EQ(form_->playing, 0) << "cycle " << i;
    });
    EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
}

TEST_F(LongRun, OpenCloseCyclesOfTheChannelStayFlat)
{
    const host::Text shortName = player::get_ShortName(tune().u16string());
    ASSERT_NE(shortName, u"");
    test_support::runLong(cycles(), [&](int i) {
        host::Text reply;
        ASSERT_EQ(player::mci_string(u"open " + shortName + u" alias mcifile ", reply), 0)
            << "cycle " << i << ": " << std::string(reply.begin(), reply.end());
        ASSERT_EQ(player::mci_string(u"close mcifile", reply), 0) << "cycle " << i;
    });
    EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
}

}  // namespace
