// Long runs of the player against the real services: many play/stop cycles
// of the window and many open/close cycles of the command channel leave
// memory flat and no thread or file descriptor behind, and every tune is
// heard. MADO_LONG_RUN_CYCLES sets the number of cycles (1000 unless set).
// Under AddressSanitizer the resident set is not measured.
#include "real_services.h"

#include "player/mci_channel.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace player_test;

// AddressSanitizer holds freed memory back in its quarantine, so that the
// resident set grows by design; its leak check stands in for the measure.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentSetMeasured = false;
#else
constexpr bool residentSetMeasured = true;
#endif

int cycles()
{
    const char* value = std::getenv("MADO_LONG_RUN_CYCLES");
    return value ? std::max(std::atoi(value), 2) : 1000;
}

// Runs `cycle` `cycles()` times after one to warm up, and checks that the
// highest resident set of the last hundred cycles is within 2 MB of that of
// the first hundred (halves of the run when it is shorter), and that no
// thread or descriptor stays behind after any cycle.
void runFlat(const std::function<void(int)>& cycle)
{
    cycle(-1);
    if (::testing::Test::HasFatalFailure())
        return;
    const int threads = threadCount();
    const int descriptors = descriptorCount();
    const int count = cycles();
    std::vector<long> resident;
    for (int i = 0; i < count; ++i) {
        cycle(i);
        if (::testing::Test::HasFatalFailure())
            return;
        resident.push_back(residentKilobytes());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (threadCount() != threads && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(threadCount(), threads) << "after cycle " << i << ": " << threadNames();
        ASSERT_EQ(descriptorCount(), descriptors) << "after cycle " << i;
    }
    if (!residentSetMeasured)
        return;
    const long window = std::min(100, count / 2);
    const long first = *std::max_element(resident.begin(), resident.begin() + window);
    const long last = *std::max_element(resident.end() - window, resident.end());
    std::printf("peak resident set over %d cycles: first %ld kB, last %ld kB\n", count, first, last);
    EXPECT_LE(last - first, 2048) << "peak resident set of the first " << window << " cycles " << first
                                  << " kB, of the last " << last << " kB";
}

class LongRun : public RealServices {};

TEST_F(LongRun, PlayStopCyclesStayFlatAndEveryTuneIsHeard)
{
    runFlat([this](int i) {
        clickPlay();
        ASSERT_EQ(form_->playing, -1) << "cycle " << i;
        ASSERT_TRUE(audible()) << "the tune of cycle " << i << " was not heard";
        clickStop();
        ASSERT_EQ(form_->playing, 0) << "cycle " << i;
    });
    EXPECT_EQ(shown_, std::vector<std::u16string>{});
}

TEST_F(LongRun, OpenCloseCyclesOfTheChannelStayFlat)
{
    const host::Text shortName = player::get_ShortName(tune().u16string());
    ASSERT_NE(shortName, u"");
    runFlat([&](int i) {
        host::Text reply;
        ASSERT_EQ(player::mci_string(u"open " + shortName + u" alias mcifile ", reply), 0)
            << "cycle " << i << ": " << std::string(reply.begin(), reply.end());
        ASSERT_EQ(player::mci_string(u"close mcifile", reply), 0) << "cycle " << i;
    });
    EXPECT_EQ(shown_, std::vector<std::u16string>{});
}

}  // namespace
