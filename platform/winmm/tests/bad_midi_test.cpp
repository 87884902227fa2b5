// SPDX-License-Identifier: MIT
// Every file of the broken corpus (midi_files.py) is refused at open as no
// valid MIDI file, promptly and without taking memory in proportion to the
// lengths the file declares.
#include "service_fixture.h"

#include "tests/support/proc_self.h"

#include <chrono>

namespace {

constexpr int32_t invalidMidiFile = 7;

class BadMidiFiles : public winmm_test::ServiceTest {};

TEST_F(BadMidiFiles, AreRefusedAtOpenPromptlyWithinBoundedMemory)
{
    // The good tune opens: the refusals below are the files' doing.
    ASSERT_EQ(winmm_test::send("open " + winmm_test::midiFile("good/tune_1000ms.mid").string() + " alias a").code, 0);
    ASSERT_EQ(winmm_test::send("close a").code, 0);

    const long peakBefore = test_support::virtualPeakKb();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(winmm_test::midiFile("bad"))) {
        ++files;
        const auto start = std::chrono::steady_clock::now();
        const winmm_test::Sent sent = winmm_test::send("open \"" + entry.path().string() + "\" alias bad");
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(sent.code, invalidMidiFile) << entry.path().filename();
        // A guard against hanging, far above the few milliseconds it takes.
        EXPECT_LT(took, std::chrono::seconds(2)) << entry.path().filename();
        winmm_test::send("close bad");
    }
    EXPECT_GE(files, 30);
    // The largest file is just over 2 MiB and is refused unread; the rest
    // are small. 64 MiB is room for the allocator, not for a declared length.
    EXPECT_LT(test_support::virtualPeakKb() - peakBefore, 64 * 1024);
}

}  // namespace
