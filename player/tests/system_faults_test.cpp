// SPDX-License-Identifier: MIT
// Faults of the system under the player, against the real services: the
// audio output failing while a tune plays, and a soundfont that cannot be
// loaded. No crash; after "停止" the next "再生" plays or shows the problem.
#include "real_services.h"

#include "tests/support/file_size_limit.h"
#include "tests/support/no_thread_starts.h"
#include "tests/support/proc_self.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace player_test;
using namespace std::string_literals;

const std::u16string noSoundfont = u"box 16: 音色ファイル (サウンドフォント) を読み込めません。";
const std::u16string invalidSoundfont = u"box 16: 音色ファイル (サウンドフォント) が壊れているか、大きすぎます。";
const std::u16string outOfMemory = u"box 16: メモリが足りません。";

// The box of a failed open of the WAV file `file` (ASCII).
std::u16string wavFileBox(std::u16string_view text, const fs::path& file)
{
    const std::string path = file.string();
    return u"box 16: " + std::u16string(text) + u"WAV ファイル: 「" + std::u16string(path.begin(), path.end()) +
        u"」。環境変数 MADO_AUDIO_FILE で別のファイルを選べます。";
}

// The box of a soundfont `soundfont` (ASCII) that cannot be loaded.
std::u16string soundfontBox(const std::u16string& text, const fs::path& soundfont)
{
    const std::string path = soundfont.string();
    return text + u"試したファイル: 「" + std::u16string(path.begin(), path.end()) +
        u"」。環境変数 MADO_SOUNDFONT で別のファイルを選べます。";
}

class SystemFault : public RealServices {
protected:
    // "停止", then the WAV file takes no more sound.
    void stopsTheSound()
    {
        clickStop();
        EXPECT_EQ(form_->playing, 0);
        std::error_code missing;
        const uintmax_t stopped = fs::file_size(wavFile(), missing);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(fs::file_size(wavFile(), missing), stopped) << "sound still comes after 停止";
    }
    void plays()
    {
        recorder_.clear();
        clickPlay();
        EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
        EXPECT_EQ(form_->playing, -1);
        EXPECT_TRUE(audible());
        clickStop();
    }
};

// The WAV file's folder removed while playing: the next "再生" cannot open
// the output and says that the folder is missing; with the folder back, it
// plays.
TEST_F(SystemFault, AudioFolderRemovedWhilePlaying)
{
    clickPlay();
    ASSERT_TRUE(audible());
    fs::remove_all(wavFile().parent_path());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    stopsTheSound();
    clickPlay();
    const std::u16string missing = u"音声を書き出すファイルのフォルダがありません。";
    EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", wavFileBox(missing, wavFile())}));
    EXPECT_EQ(form_->playing, 0);
    fs::create_directories(wavFile().parent_path());
    plays();
}

// The disk fills while playing (a file size limit stands in for it: writes
// past it fail as on a full disk): the sound stops being written, and the
// next "再生", which starts the file again, plays.
TEST_F(SystemFault, DiskFullWhilePlaying)
{
    constexpr rlim_t limit = 64 * 1024;
    const test_support::FileSizeLimit full(limit);
    clickPlay();
    ASSERT_TRUE(audible());
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_LE(fs::file_size(wavFile()), limit);
    stopsTheSound();
    plays();
}

// A device as the output, here one that takes no byte at all: refused, as
// anything but an ordinary file is.
TEST_F(SystemFault, AudioOutputOnAFullDevice)
{
    ::setenv("MADO_AUDIO_FILE", "/dev/full", 1);
    clickPlay();
    const std::u16string refused = u"音声の書き出し先が通常のファイルではありません。リンクや装置には書き出しません。";
    EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", wavFileBox(refused, "/dev/full")}));
    EXPECT_EQ(form_->playing, 0);
    stopsTheSound();
    ::setenv("MADO_AUDIO_FILE", wavFile().c_str(), 1);
    plays();
}

struct SoundOutput {
    const char* name;
    std::function<void(const fs::path& folder)> choose;
};

// Names the row in test listings.
void PrintTo(const SoundOutput& row, std::ostream* out) { *out << row.name; }

class NoThreadForTheSound : public SystemFault, public ::testing::WithParamInterface<SoundOutput> {};

// No thread can start for the sound (a process or memory limit): the
// service says that memory is short, not that there is no sound device,
// and keeps nothing open; once threads can start, it plays.
TEST_P(NoThreadForTheSound, SaysMemoryIsShortThenPlays)
{
    GetParam().choose(folder());
    clickPlay();
    clickStop();
    const int descriptors = test_support::descriptorCount();
    recorder_.clear();
    {
        const test_support::NoThreadStarts limited;
        clickPlay();
    }
    EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", outOfMemory}));
    EXPECT_EQ(form_->playing, 0);
    EXPECT_EQ(test_support::descriptorCount(), descriptors) << "a descriptor was left open";
    recorder_.clear();
    clickPlay();
    EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
    EXPECT_EQ(form_->playing, -1);
    clickStop();
}

// clang-format off
const SoundOutput soundOutputs[] = {
    {"WavFile", [](const fs::path&) {}},
    // A sound card that takes everything and plays nothing: ALSA's null
    // device as its default.
    {"SoundCard",
     [](const fs::path& folder) {
         writeFile(folder / "asound.conf", "pcm.!default { type null }\n");
         ::setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
         ::setenv("MADO_AUDIO_DRIVER", "alsa", 1);
     }},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(, NoThreadForTheSound, ::testing::ValuesIn(soundOutputs),
                         [](const auto& test) { return std::string(test.param.name); });

struct Soundfont {
    const char* name;
    std::function<void(const fs::path&)> put;
    const std::u16string& text;
};

// A RIFF chunk: its name, its 32-bit little-endian size, its body.
std::string chunk(const std::string& name, const std::string& body, uint32_t declared)
{
    std::string size(4, '\0');
    for (int i = 0; i < 4; ++i)
        size[i] = static_cast<char>(declared >> (8 * i));
    return name + size + body;
}

// An 8 KiB soundfont whose sample chunk claims 1.5 GiB.
std::string hugeSampleChunk()
{
    const std::string samples = chunk("LIST", "sdta" + chunk("smpl", std::string(8000, '\0'), 3u << 29), 8012);
    return chunk("RIFF", "sfbk" + samples, 4 + 8020);
}

// clang-format off
const Soundfont soundfonts[] = {
    {"Missing", [](const fs::path&) {}, noSoundfont},
    {"Empty", [](const fs::path& at) { writeFile(at, ""); }, invalidSoundfont},
    {"Garbage", [](const fs::path& at) { writeFile(at, "RIFF\x10\0\0\0sfbkLIST not really"s); }, invalidSoundfont},
    {"Truncated",
     [](const fs::path& at) {
         std::ifstream whole("/usr/share/sounds/sf2/TimGM6mb.sf2", std::ios::binary);
         std::string head(64 * 1024, '\0');
         whole.read(head.data(), std::streamsize(head.size()));
         writeFile(at, head);
     },
     invalidSoundfont},
    {"HugeSampleChunk", [](const fs::path& at) { writeFile(at, hugeSampleChunk()); }, invalidSoundfont},
    {"LargerThanTwoGiB",
     [](const fs::path& at) {
         writeFile(at, hugeSampleChunk());
         fs::resize_file(at, uintmax_t{5} << 29);
     },
     invalidSoundfont},
    {"Directory", [](const fs::path& at) { fs::create_directory(at); }, noSoundfont},
    {"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, noSoundfont},
    {"SymlinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, noSoundfont},
};
// clang-format on

// Names the row in test listings.
void PrintTo(const Soundfont& row, std::ostream* out) { *out << row.name; }

class BadSoundfont : public SystemFault, public ::testing::WithParamInterface<Soundfont> {};

TEST_P(BadSoundfont, GivesItsOwnErrorTextAndAGoodOneThenPlays)
{
    const fs::path soundfont = folder() / "font.sf2";
    GetParam().put(soundfont);
    ::setenv("MADO_SOUNDFONT", soundfont.c_str(), 1);
    clickPlay();
    EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", soundfontBox(GetParam().text, soundfont)}));
    EXPECT_EQ(form_->playing, 0);
    ::unsetenv("MADO_SOUNDFONT");
    plays();
}

INSTANTIATE_TEST_SUITE_P(, BadSoundfont, ::testing::ValuesIn(soundfonts),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
