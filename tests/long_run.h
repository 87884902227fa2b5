#pragma once
// Long runs of a program's handlers in-process: memory must stay flat.
//
// runLong calls `step(i)` for i = 0 .. calls-1 and samples the resident set
// size every `calls / 100` calls. The peak of the last tenth of the run may
// exceed the peak of the first tenth by at most kLongRunSlackKb: what a
// leak of even 20 bytes a call would pass after 100 000 calls.
//
// Under AddressSanitizer the freed memory it holds back in quarantine grows
// the resident set for the whole run, so there the bound is not checked;
// LeakSanitizer checks the same run for leaks at exit instead.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

inline constexpr long kLongRunSlackKb = 2048;

inline long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

template <class Step>
void runLong(int calls, Step step)
{
    const int sample = calls / 100;
    long firstPeak = 0, lastPeak = 0;
    for (int i = 0; i < calls; ++i) {
        step(i);
        if ((i + 1) % sample == 0) {
            const long kb = residentKb();
            if (i < calls / 10)
                firstPeak = std::max(firstPeak, kb);
            if (i >= calls - calls / 10)
                lastPeak = std::max(lastPeak, kb);
        }
        if (::testing::Test::HasFatalFailure())
            return;
    }
    ::testing::Test::RecordProperty("first_tenth_peak_kb", std::to_string(firstPeak));
    ::testing::Test::RecordProperty("last_tenth_peak_kb", std::to_string(lastPeak));
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "resident set not bounded under AddressSanitizer (first tenth " << firstPeak << " kB, last tenth "
                 << lastPeak << " kB)";
#endif
    EXPECT_LE(lastPeak, firstPeak + kLongRunSlackKb) << "first tenth " << firstPeak << " kB, last tenth " << lastPeak
                                                     << " kB";
}
