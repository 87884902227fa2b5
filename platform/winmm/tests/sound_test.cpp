// SPDX-License-Identifier: MIT
// Sound that is really produced: the service writes it through the file
// output, in real time, and sox measures it.
#include "platform/winmm/wav_file_output.h"
#include "service_fixture.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/wav_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using winmm_test::send;
using winmm_test::settledWavSeconds;
using winmm_test::soxStat;

// Drives the service with text commands and judges the WAV file they leave at wavFile(), by its
// length, its peaks or its bytes. Whether sound has stopped is told by reading the length twice
// with a pause between. Times in seconds become byte offsets at 44100 frames of 4 bytes. Other
// tests put something else in the output's place, limit the file's size, or let a helper process
// end in the middle of a tune. The alias is the same for each tune, so a test closes one before it
// opens the next.
std::string openCommand(const char* tune) { return "open " + winmm_test::midiFile(tune).string() + " alias tune"; }

// The sample bytes from the start of the sound up to `seconds`, without the header. Empty when the
// file is no readable WAV or ends sooner, so a caller never gets a shorter piece than it asked
// for.
std::vector<char> samples(const std::filesystem::path& wav, double seconds)
{
    const std::optional<test_support::WavData> data = test_support::wavData(wav);
    if (!data)
        return {};
    std::ifstream in(wav, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Cut to whole frames before the multiplication, so the end never splits a frame: 0.3 seconds
    // are 13230 frames, 52920 bytes.
    const size_t end = data->offset + static_cast<size_t>(seconds * 44100) * 4;
    return bytes.size() < end ? std::vector<char>{}
                              : std::vector<char>(bytes.begin() + data->offset, bytes.begin() + end);
}

class Sound : public winmm_test::ServiceTest {};

// The peak of the 16-bit samples of the WAV file from `from` to `to` seconds.
int peakBetween(const std::filesystem::path& wav, double from, double to)
{
    const std::vector<char> bytes = samples(wav, to);
    // Stays 0 for silence, and also when the file ends before `to`, since samples() then gives
    // nothing.
    int peak = 0;
    // Steps through both channels alike, 2 bytes a sample. From 1.0 second the first byte is
    // 176400.
    for (size_t at = static_cast<size_t>(from * 44100) * 4; at + 1 < bytes.size(); at += 2) {
        int16_t sample;
        // Copied, because a char buffer may not be read through an int16_t pointer.
        std::memcpy(&sample, &bytes[at], 2);
        peak = std::max(peak, std::abs(int{sample}));
    }
    return peak;
}

TEST_F(Sound, TheLastNotesDieAwayAfterTheEnd)
{
    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
    // The wait ends with the tune, not with its sound: the file still grows afterwards while the
    // last notes fade.
    ASSERT_EQ(send("play tune wait").code, 0);
    EXPECT_EQ(send("status tune mode").reply, "stopped");
    const double seconds = settledWavSeconds(wavFile());
    EXPECT_GT(seconds, 1.1) << "the last note is cut at the end";
    EXPECT_LT(seconds, 1.0 + 3.1);
    const int atEnd = peakBetween(wavFile(), 1.0, 1.05);
    EXPECT_GT(atEnd, 300);
    // The last 50 ms must have a peak below a tenth of that at the tune's end. The check above
    // keeps that tenth at 30 or more, so it is not a comparison with 0.
    EXPECT_LT(peakBetween(wavFile(), seconds - 0.05, seconds), atEnd / 10);
}

TEST_F(Sound, NotesHeldPastTheEndAreReleased)
{
    // A note without its note-off, under a sustain pedal held to the end.
    ASSERT_EQ(send(openCommand("hostile/held.mid")).code, 0);
    ASSERT_EQ(send("play tune wait").code, 0);
    const double seconds = settledWavSeconds(wavFile());
    EXPECT_LT(seconds, 0.5 + 3.1) << "the held note goes on sounding";
    EXPECT_LE(peakBetween(wavFile(), seconds - 0.05, seconds), 8);
    // A second play at the end sounds nothing more.
    ASSERT_EQ(send("play tune").code, 0);
    // The tune already stands at its end, so this play may add next to nothing to the file.
    EXPECT_LT(settledWavSeconds(wavFile()), seconds + 0.1);
}

TEST_F(Sound, StopAfterTheEndCutsTheDyingSound)
{
    ASSERT_EQ(send(openCommand("hostile/held.mid")).code, 0);
    ASSERT_EQ(send("play tune wait").code, 0);
    ASSERT_EQ(send("stop tune").code, 0);
    const double atStop = winmm_test::wavSeconds(wavFile());
    std::this_thread::sleep_for(300ms);
    // A sound that went on dying away would add about 0.3 seconds during the sleep.
    EXPECT_LT(winmm_test::wavSeconds(wavFile()), atStop + 0.03);
}

TEST_F(Sound, StopAndCloseReturnPromptlyDuringADenseMoment)
{
    // 300 000 note-ons at time 0.
    for (const char* command : {"stop tune", "status tune position", "close tune"}) {
        ASSERT_EQ(send(openCommand("hostile/dense_300k.mid")).code, 0);
        ASSERT_EQ(send("play tune").code, 0);
        std::this_thread::sleep_for(50ms);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(send(command).code, 0) << command;
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << command;
        // Lets the next round open the alias again. The result is not checked, because in the last
        // round the tune is closed already.
        send("close tune");
    }
}

// One thing that may lie where the service wants to write. `put` lays it at `at` before the tune
// is opened; `victim` is a file that must keep its content.
struct RefusedOutput {
    const char* name;
    std::function<void(const std::filesystem::path& at, const std::filesystem::path& victim)> put;
};

// Names the row in test listings.
void PrintTo(const RefusedOutput& row, std::ostream* out) { *out << row.name; }

// clang-format off
const RefusedOutput refusedOutputs[] = {
    {"LinkToAnotherFile", [](const auto& at, const auto& victim) { std::filesystem::create_symlink(victim, at); }},
    {"HardLinkToAnotherFile", [](const auto& at, const auto& victim) { std::filesystem::create_hard_link(victim, at); }},
    {"FifoWithoutReader", [](const auto& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
    {"FifoWithReader",
     [](const auto& at, const auto&) {
         // A failed ASSERT leaves only this lambda, not the test that calls it. O_NONBLOCK below
         // lets the reading end open without a writer, which it would otherwise wait for.
         ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0);
         // Held open for the rest of the test process.
         ASSERT_GE(::open(at.c_str(), O_RDONLY | O_NONBLOCK), 0);
     }},
    {"Device", [](const auto& at, const auto&) { std::filesystem::create_symlink("/dev/full", at); }},
};
// clang-format on

class RefusedWavOutput : public winmm_test::ServiceTest, public ::testing::WithParamInterface<RefusedOutput> {};

TEST_P(RefusedWavOutput, FailsAtOnceAndLeavesOtherFilesAlone)
{
    constexpr int32_t audioFileRefused = 17;
    const std::filesystem::path victim = folder() / "victim.txt";
    std::ofstream(victim) << "precious";
    GetParam().put(wavFile(), victim);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(send(openCommand("good/tune_1000ms.mid")).code, audioFileRefused);
    // Opening a FIFO for writing blocks until a reader comes, unless it is opened non-blocking.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    std::ifstream in(victim);
    // Both link rows lead to this file, so an output emptied before it was checked would show
    // here.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

INSTANTIATE_TEST_SUITE_P(, RefusedWavOutput, ::testing::ValuesIn(refusedOutputs),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Sound, OnAFullDiskTheHeaderClaimsOnlyWhatWasWritten)
{
    // A file size limit stands in for the full disk: writes past it fail.
    // Limits that fall inside the header, on a block's edge and inside one.
    constexpr rlim_t block = 4 * winmm::WavFileOutput::blockFrames;
    // 1001 bytes are 250 frames and one byte, so the last limit also falls inside a frame.
    for (const rlim_t limit : {rlim_t{20}, rlim_t{44 + block}, rlim_t{44 + block + 1001}}) {
        int32_t opened = 0;
        {
            // Lives for the commands alone and is gone before the file is measured.
            const test_support::FileSizeLimit full(limit);
            opened = send(openCommand("good/tune_1000ms.mid")).code;
            if (opened == 0) {
                send("play tune");
                std::this_thread::sleep_for(300ms);
                send("close tune");
            }
        }
        const uintmax_t size = std::filesystem::file_size(wavFile());
        // The header does not fit: the open has to fail and leave an empty file, not the first 20
        // bytes of a header.
        if (limit < 44) {
            EXPECT_NE(opened, 0);
            EXPECT_EQ(size, 0u);
            continue;
        }
        EXPECT_EQ(opened, 0) << limit;
        // Exact on purpose: a header that counted a refused write would claim more than the file
        // holds.
        EXPECT_EQ(44 + winmm_test::wavSeconds(wavFile()) * 44100 * 4, double(size)) << limit;
        // Without this a file of a bare header would pass, as 44 + 0 equals its size.
        EXPECT_GT(size, 44u) << limit;
    }
}

struct HeardRow {
    const char* name;
    const char* tune;
};

void PrintTo(const HeardRow& row, std::ostream* out) { *out << row.name; }

// A tune played to its end has its length and is heard: a melody, and drums
// alone, for which the drum kits are loaded (a tune without drums goes
// without them).
class HeardTune : public Sound, public ::testing::WithParamInterface<HeardRow> {};

TEST_P(HeardTune, PlayedToItsEndHasItsLengthAndIsHeard)
{
    ASSERT_EQ(send(openCommand(GetParam().tune)).code, 0);
    ASSERT_EQ(send("play tune wait").code, 0);
    // Closed at the end, before the last notes have died away.
    ASSERT_EQ(send("close tune").code, 0);

    const auto stat = soxStat(wavFile());
    // The close cuts the fading notes, so the length is the tune's own to within 20 ms.
    EXPECT_NEAR(stat.at("Length (seconds)"), 1.0, 0.02);
    // The keys are sox's own labels, with the spaces inside them. Amplitudes are parts of full
    // scale, 1.0.
    EXPECT_GT(stat.at("RMS     amplitude"), 0.003);
    EXPECT_GT(stat.at("Maximum amplitude"), 0.02);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, HeardTune,
                         ::testing::Values(HeardRow{"Melody", "good/tune_1000ms.mid"},
                                           HeardRow{"DrumsAlone", "good/drums_1000ms.mid"}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST_F(Sound, PlayReturnsAtOnceAndTheSoundIsWrittenInRealTime)
{
    ASSERT_EQ(send(openCommand("good/tune_3000ms.mid")).code, 0);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(send("play tune").code, 0);
    EXPECT_EQ(send("status tune mode").reply, "playing");
    // Counted from before the play command, so the time the commands take is part of the 600 ms.
    std::this_thread::sleep_until(start + 600ms);
    // Read before the clock: a delay between the two lines only makes `elapsed` larger and cannot
    // fail the upper bound.
    const double written = winmm_test::wavSeconds(wavFile());
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // No faster than the clock (one block ahead at most), and not far
    // behind it.
    EXPECT_LE(written, elapsed + winmm::WavFileOutput::blockFrames / 44100.0);
    EXPECT_GT(written, 0.3);
    EXPECT_EQ(send("status tune mode").reply, "playing");
}

TEST_F(Sound, CloseDuringPlayEndsTheSound)
{
    ASSERT_EQ(send(openCommand("good/tune_3000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    std::this_thread::sleep_for(400ms);
    ASSERT_EQ(send("close tune").code, 0);
    const double atClose = winmm_test::wavSeconds(wavFile());
    std::this_thread::sleep_for(300ms);
    // Exactly equal, since nothing may be written once the close has returned.
    EXPECT_EQ(winmm_test::wavSeconds(wavFile()), atClose);
    EXPECT_GT(atClose, 0.2);
    EXPECT_LT(atClose, 1.0);
    EXPECT_GT(soxStat(wavFile()).at("RMS     amplitude"), 0.003);
}

TEST_F(Sound, SecondOpenAfterClosePlaysFromTheStart)
{
    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune wait").code, 0);
    ASSERT_EQ(send("close tune").code, 0);
    // Taken now, because the second open writes to the same path.
    const std::vector<char> first = samples(wavFile(), 0.3);

    ASSERT_EQ(send(openCommand("good/tune_1000ms.mid")).code, 0);
    ASSERT_EQ(send("play tune").code, 0);
    // Longer than the 0.3 seconds compared below, so that much has been written by then.
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(send("status tune mode").reply, "playing");
    ASSERT_EQ(send("close tune").code, 0);
    const std::vector<char> second = samples(wavFile(), 0.3);

    // Two empty vectors would be equal, so the comparison needs this first.
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second) << "the second playing does not begin as the first";
}

TEST_F(Sound, ProcessExitStopsTheSound)
{
    // The helper opens and plays the 3-second tune, then returns from main
    // 300 ms later without closing it.
    const std::string command = std::string("'") + MADO_TEST_PLAY_AND_EXIT + "' '" +
        winmm_test::midiFile("good/tune_3000ms.mid").string() + "'";
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Less than the tune's 3 seconds: the end of the process does not wait for the tune to finish.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
    const double atExit = winmm_test::wavSeconds(wavFile());
    std::this_thread::sleep_for(200ms);
    // The helper is gone by now, so growth would mean that something outlived it and still writes.
    EXPECT_EQ(winmm_test::wavSeconds(wavFile()), atExit);
    EXPECT_GT(atExit, 0.1);
    EXPECT_LT(atExit, 1.0);
}

}  // namespace
