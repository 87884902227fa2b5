// SPDX-License-Identifier: MIT
// What the reader makes of good files (times through the tempo map, events
// of several tracks in one order, running status, system exclusive) and the
// fault it names for each broken one.
#include "midi_fault_text.h"

#include "platform/winmm/midi_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using winmm::MidiFault;

// Two paths lead through these tests. Good files pass from the corpus folder through bytesOf and
// readMidiFile in goodTune, and expectEvents then compares the resulting events by position.
// Broken files run as one parameterized test per row of badFiles, each row pairing a file name
// with the single fault the reader must report. A last test holds that table against the folder's
// contents, so that a new broken file cannot go unchecked.
const std::filesystem::path midiFolder = MADO_TEST_MIDI_FOLDER;

// A file that cannot be opened yields an empty vector and no error of its own. Stream-buffer
// iterators deliver each byte as it is, where formatted reading would skip whitespace values such
// as 0x20.
std::vector<uint8_t> bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fault is checked with EXPECT because ASSERT can only return from a void function. The caller
// must therefore test the optional before reading the tune.
std::optional<winmm::Tune> goodTune(const char* name)
{
    const winmm::MidiReading reading = winmm::readMidiFile(bytesOf(midiFolder / "good" / name));
    EXPECT_EQ(reading.fault, MidiFault::none) << winmm_test::midiFaultText(reading.fault);
    return reading.tune;
}

// A system exclusive event is expected as status 0xF0 with both data bytes 0, since its content
// lies in the tune's sysex buffer.
struct Expected {
    uint64_t micros;
    uint8_t status, data1, data2;
};

void expectEvents(const winmm::Tune& tune, const std::vector<Expected>& expected)
{
    // The sizes must match before the loop, which indexes both vectors with one counter. A failure
    // here leaves this helper only; the calling test goes on.
    ASSERT_EQ(tune.events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(tune.events[i].micros, expected[i].micros) << "event " << i;
        EXPECT_EQ(tune.events[i].status, expected[i].status) << "event " << i;
        EXPECT_EQ(tune.events[i].data1, expected[i].data1) << "event " << i;
        EXPECT_EQ(tune.events[i].data2, expected[i].data2) << "event " << i;
    }
}

// A note-on with velocity 0 stays 0x90 and is not turned into a note-off status. Where events
// share a time, order counts: at 250000 the end of note 60 must come before the start of note 64.
TEST(MidiFile, ReadsTwoTracksWithRunningStatus)
{
    const std::optional<winmm::Tune> tune = goodTune("tune_1000ms.mid");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->lengthMicros, 1000000u);
    expectEvents(*tune,
                 {{0, 0xC0, 0, 0},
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
    const std::optional<winmm::Tune> tune = goodTune("tempo_change_1000ms.mid");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->lengthMicros, 1000000u);
    expectEvents(*tune,
                 {{0, 0xF0, 0, 0},
                  {0, 0x90, 0x3C, 0x64},
                  {500000, 0x90, 0x3C, 0},
                  {500000, 0x90, 0x40, 0x64},
                  {1000000, 0x90, 0x40, 0}});
    // The event's begin and size mark out a slice of the one buffer that the tune keeps for system
    // exclusive data. The four bytes expected below include neither the 0xF0 status nor a closing
    // 0xF7.
    const winmm::MidiEvent& sysex = tune->events[0];
    const std::vector<uint8_t> message(tune->sysex.begin() + sysex.sysexBegin,
                                       tune->sysex.begin() + sysex.sysexBegin + sysex.sysexSize);
    EXPECT_EQ(message, (std::vector<uint8_t>{0x7E, 0x7F, 0x09, 0x01}));
}

TEST(MidiFile, SkipsChunksOfOtherKindsAndBytesAfterTheEndOfTrack)
{
    // clang-format off
    const std::vector<uint8_t> file = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,     // format 0, one track, 96 a quarter
        'X', 'F', 'I', 'H', 0, 0, 0, 2, 0xAB, 0xCD,            // a chunk of another kind
        'M', 'T', 'r', 'k', 0, 0, 0, 10,
        0x60, 0xFF, 0x2F, 0x00,                                // end of track after a quarter
        0x00, 0x90, 0x3C, 0x64, 0x00, 0x80};                   // ignored
    // clang-format on
    const std::optional<winmm::Tune> tune = winmm::readMidiFile(file).tune;
    ASSERT_TRUE(tune);
    // The delta 0x60 is 96 ticks, one quarter at this division, and with no tempo event a quarter
    // lasts MIDI's default 500000 microseconds. The six bytes after the end of track break off in
    // the middle of an event, so parsing them could not give a clean tune.
    EXPECT_EQ(tune->lengthMicros, 500000u);
    EXPECT_TRUE(tune->events.empty());
}

// The reader must hold on to 0x90 while other kinds of event pass. The broken file
// running_status_after_meta_first.mid covers the opposite case, where no channel status has come
// before.
TEST(MidiFile, RunningStatusCarriesAcrossMetaAndSystemExclusiveEvents)
{
    const std::optional<winmm::Tune> tune = goodTune("running_status_after_meta_and_sysex.mid");
    ASSERT_TRUE(tune);
    EXPECT_EQ(tune->lengthMicros, 1000000u);
    expectEvents(*tune,
                 {{0, 0x90, 0x3C, 0x64},
                  {500000, 0x90, 0x3C, 0},
                  {500000, 0xF0, 0, 0},
                  {500000, 0x90, 0x40, 0x64},
                  {1000000, 0x90, 0x40, 0}});
}

struct BadFile {
    const char* name;  // in the broken corpus (midi_files.py)
    MidiFault fault;
};

// clang-format off
const BadFile badFiles[] = {
    {"empty.mid", MidiFault::notAMidiFile},
    {"random.mid", MidiFault::notAMidiFile},
    {"header_tag_only.mid", MidiFault::chunkBeyondFile},
    {"truncated_header.mid", MidiFault::chunkBeyondFile},
    {"huge_header_length.mid", MidiFault::chunkBeyondFile},
    {"short_header_length.mid", MidiFault::shortHeader},
    {"format_2.mid", MidiFault::unsupportedFormat},
    {"format_7.mid", MidiFault::unsupportedFormat},
    {"no_tracks.mid", MidiFault::badTrackCount},
    {"format_0_with_two_tracks.mid", MidiFault::badTrackCount},
    {"division_zero.mid", MidiFault::zeroDivision},
    {"smpte_division.mid", MidiFault::smpteDivision},
    {"fewer_tracks_than_declared.mid", MidiFault::trackCountMismatch},
    {"only_other_chunks.mid", MidiFault::trackCountMismatch},
    {"truncated_track.mid", MidiFault::chunkBeyondFile},
    {"track_length_overruns.mid", MidiFault::chunkBeyondFile},
    {"huge_track_length.mid", MidiFault::chunkBeyondFile},
    {"random_after_header.mid", MidiFault::chunkBeyondFile},
    {"no_end_of_track.mid", MidiFault::noEndOfTrack},
    {"five_byte_delta.mid", MidiFault::quantityTooLong},
    {"running_status_without_status.mid", MidiFault::runningStatusWithoutStatus},
    {"running_status_after_meta_first.mid", MidiFault::runningStatusWithoutStatus},
    {"data_byte_with_high_bit.mid", MidiFault::statusInsideMessage},
    {"system_common_status.mid", MidiFault::statusNotInFile},
    {"huge_sysex_length.mid", MidiFault::eventBeyondTrack},
    {"huge_meta_length.mid", MidiFault::eventBeyondTrack},
    {"random_track_body.mid", MidiFault::quantityTooLong},
    {"end_of_track_with_data.mid", MidiFault::wrongMetaLength},
    {"tempo_of_two_bytes.mid", MidiFault::wrongMetaLength},
    {"longer_than_a_day.mid", MidiFault::longerThanADay},
    {"larger_than_two_mebibytes.mid", MidiFault::tooLarge},
};
// clang-format on

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadMidiFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadMidiFile, IsRefusedForItsFault)
{
    const winmm::MidiReading reading = winmm::readMidiFile(bytesOf(midiFolder / "bad" / GetParam().name));
    // A refused file must give no tune at all, not the part read before the fault.
    EXPECT_FALSE(reading.tune);
    EXPECT_EQ(reading.fault, GetParam().fault) << "named: " << winmm_test::midiFaultText(reading.fault)
                                               << "; expected: " << winmm_test::midiFaultText(GetParam().fault);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Corpus, BadMidiFile, ::testing::ValuesIn(badFiles), [](const auto& test) {
    // GoogleTest takes only letters, digits and underscores in these names, so the extension has
    // to go: empty.mid becomes empty. The stems must differ from row to row, as duplicate test
    // names are rejected.
    const std::string name = test.param.name;
    return name.substr(0, name.find('.'));
});
// clang-format on

TEST(MidiCorpus, EveryBadFileHasItsRowInTheTable)
{
    std::set<std::string> rows;
    for (const BadFile& file : badFiles)
        rows.insert(file.name);
    // The check runs from the folder to the table: each file found on disk must have a row.
    for (const auto& entry : std::filesystem::directory_iterator(midiFolder / "bad"))
        EXPECT_TRUE(rows.contains(entry.path().filename().string())) << entry.path().filename();
}

}  // namespace
