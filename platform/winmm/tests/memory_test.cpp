// Memory the service holds across devices: a device opened and closed again
// and again leaves no memory in use behind it, whatever the libraries under
// the synthesizer do with their own initialisation.
#include "service_fixture.h"

#include <malloc.h>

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
    for (int i = 0; i < 3; ++i)
        cycle();
    const size_t before = bytesInUse();
    constexpr int cycles = 40;
    for (int i = 0; i < cycles; ++i)
        cycle();
    const long grown = static_cast<long>(bytesInUse()) - static_cast<long>(before);
    std::printf("bytes in use after %d more cycles: %+ld\n", cycles, grown);
    // A kilobyte a cycle would be 40 kB; a few kB are the allocator's own.
    EXPECT_LT(grown, 16 * 1024);
}

}  // namespace
