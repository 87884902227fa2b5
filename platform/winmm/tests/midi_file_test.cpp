// What the reader makes of good files: times through the tempo map, events
// of several tracks in one order, running status, system exclusive.
#include "platform/winmm/midi_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

std::vector<uint8_t> bytesOf(const char* name)
{
    std::ifstream in(std::filesystem::path(MADO_TEST_MIDI_FOLDER) / "good" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Expected {
    uint64_t micros;
    uint8_t status, data1, data2;
};

void expectEvents(const winmm::Tune& tune, const std::vector<Expected>& expected)
{
    ASSERT_EQ(tune.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tune.events[i].micros, expected[i].micros) << "event " << i;
        EXPECT_EQ(tune.events[i].status, expected[i].status) << "event " << i;
        EXPECT_EQ(tune.events[i].data1, expected[i].data1) << "event " << i;
        EXPECT_EQ(tune.events[i].data2, expected[i].data2) << "event " << i;
    }
}

TEST(MidiFile, ReadsTwoTracksWithRunningStatus)
{
    const std::optional<winmm::Tune> tune = winmm::readMidiFile(bytesOf("tune_1000ms.mid"));
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->lengthMicros, 1000000u);
    expectEvents(*tune, {{0, 0xC0, 0, 0},
                         {0, 0x90, 60, 100},
                         {250000, 0x90, 60, 0},
                         {250000, 0x90, 64, 100},
                         {500000, 0x90, 64, 0},
                         {500000, 0x90, 67, 100},
                         {750000, 0x90, 67, 0},
                         {750000, 0x90, 72, 100},
                         {1000000, 0x90, 72, 0}});
}

TEST(MidiFile, TimesFollowTheTempoMapAndKeepSystemExclusive)
{
    const std::optional<winmm::Tune> tune = winmm::readMidiFile(bytesOf("tempo_change_1000ms.mid"));
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->lengthMicros, 1000000u);
    expectEvents(*tune, {{0, 0xF0, 0, 0},
                         {0, 0x90, 0x3C, 0x64},
                         {500000, 0x90, 0x3C, 0},
                         {500000, 0x90, 0x40, 0x64},
                         {1000000, 0x90, 0x40, 0}});
    const winmm::MidiEvent& sysex = tune->events[0];
    const std::vector<uint8_t> message(tune->sysex.begin() + sysex.sysexBegin,
                                       tune->sysex.begin() + sysex.sysexBegin + sysex.sysexSize);
    EXPECT_EQ(message, (std::vector<uint8_t>{0x7E, 0x7F, 0x09, 0x01}));
}

TEST(MidiFile, SkipsChunksOfOtherKindsAndBytesAfterTheEndOfTrack)
{
    const std::vector<uint8_t> file = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,     // format 0, one track, 96 a quarter
        'X', 'F', 'I', 'H', 0, 0, 0, 2, 0xAB, 0xCD,            // a chunk of another kind
        'M', 'T', 'r', 'k', 0, 0, 0, 10,
        0x60, 0xFF, 0x2F, 0x00,                                // end of track after a quarter
        0x00, 0x90, 0x3C, 0x64, 0x00, 0x80};                   // ignored
    const std::optional<winmm::Tune> tune = winmm::readMidiFile(file);
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->lengthMicros, 500000u);
    EXPECT_TRUE(tune->events.empty());
}

}  // namespace
