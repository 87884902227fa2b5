// SPDX-License-Identifier: MIT
// Memory the service holds across devices: a device opened and closed again
// and again leaves no memory in use behind it, whatever the libraries under
// the synthesizer do with their own initialisation.
#include "service_fixture.h"

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

using winmm_test::send;

class Memory : public winmm_test::ServiceTest {};

size_t bytesInUse() { return ::mallinfo2().uordblks; }

TEST_F(Memory, OpenCloseCyclesLeaveNoMemoryInUse)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer keeps its own heap; its leak check stands in";
#endif
    const std::string open = "open " + winmm_test::midiFile("good/tune_1000ms.mid").string() + " alias tune";
    const auto cycle = [&] {
        ASSERT_EQ(send(open).code, 0);
        ASSERT_EQ(send("play tune").code, 0);
        ASSERT_EQ(send("close tune").code, 0);
    };
    for (int i = 0; i < 5; ++i)
        cycle();
    // The allocator's per-thread caches and the libraries' own caches fill
    // once, and under load that can happen well after the first cycles, so
    // one batch may grow by tens of kB. Memory lost with every device grows
    // every batch: the smallest growth of three batches tells them apart.
    constexpr int batches = 3;
    constexpr int cycles = 20;
    long smallest = LONG_MAX;
    for (int b = 0; b < batches; ++b) {
        const size_t before = bytesInUse();
        for (int i = 0; i < cycles; ++i)
            cycle();
        const long grown = static_cast<long>(bytesInUse()) - static_cast<long>(before);
        std::printf("bytes in use after %d more cycles: %+ld\n", cycles, grown);
        smallest = std::min(smallest, grown);
    }
    // Six hundred bytes a cycle would be 12 kB in every batch.
    EXPECT_LT(smallest, 12 * 1024);
}

}  // namespace
