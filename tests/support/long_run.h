// SPDX-License-Identifier: MIT
#pragma once
// Long runs of a program's handlers in-process: memory stays flat, and no
// thread or file descriptor is left behind.
//
// runLong calls `step(i)` for i = 0 .. calls-1. The first call warms up:
// the threads and descriptors counted after it are the run's own (threads
// of the toolkit's pools aside, see proc_self.h). After
// every `max(1, calls / 1000)`-th call the runner samples the resident set,
// and checks that the threads (given a second to end) and the descriptors
// are as many as after the first call. The run is flat when, besides, the
// peak resident set of the last tenth of the calls exceeds that of the
// first tenth by at most kLongRunSlackKb: what a leak of even 20 bytes a
// call would pass after 100 000 calls.
//
// Under AddressSanitizer the freed memory it holds back in quarantine grows
// the resident set for the whole run, so there the bound on the resident
// set is not checked; LeakSanitizer checks the same run for leaks at exit
// instead. Threads and descriptors are checked in every build.

#include "tests/support/proc_self.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace test_support {

inline constexpr long kLongRunSlackKb = 2048;

template <class Step>
void runLong(int calls, Step step)
{
    const int sample = std::max(1, calls / 1000);
    const int tenth = std::max(1, calls / 10);
    int threads = 0, descriptors = 0;
    long firstPeak = 0, lastPeak = 0;
    for (int i = 0; i < calls; ++i) {
        step(i);
        if (::testing::Test::HasFatalFailure())
            return;
        if (i == 0) {
            threads = ownThreadCount();
            descriptors = descriptorCount();
        }
        if ((i + 1) % sample != 0)
            continue;
        const long kb = residentKb();
        if (i < tenth)
            firstPeak = std::max(firstPeak, kb);
        if (i >= calls - tenth)
            lastPeak = std::max(lastPeak, kb);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (ownThreadCount() != threads && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(ownThreadCount(), threads) << "after call " << i << ": " << threadNames();
        ASSERT_EQ(descriptorCount(), descriptors) << "after call " << i;
    }
    ::testing::Test::RecordProperty("first_tenth_peak_kb", std::to_string(firstPeak));
    ::testing::Test::RecordProperty("last_tenth_peak_kb", std::to_string(lastPeak));
    std::printf("peak resident set over %d calls: first tenth %ld kB, last tenth %ld kB\n", calls, firstPeak, lastPeak);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(lastPeak, firstPeak + kLongRunSlackKb)
        << "first tenth " << firstPeak << " kB, last tenth " << lastPeak << " kB";
#endif
}

}  // namespace test_support
