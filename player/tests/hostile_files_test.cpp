// SPDX-License-Identifier: MIT
// What can stand at pio.mid, and what the player does with it against the
// real services: nothing for what is absent (no ordinary file at the path),
// one beep and one message box with the service's error text for a file it
// cannot play, the tune for one it can. After each, the player still plays
// a good tune.
#include "real_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace player_test;

const std::u16string invalidMidi = u"box 16: このファイルは正しい MIDI ファイルではありません。";
const std::u16string unreadable = u"box 16: ファイルが見つからないか、読み込めません。";

enum class Outcome { Nothing, Box, Plays };

struct Row {
    const char* name;
    std::function<void(const fs::path&)> put;
    Outcome outcome;
    std::u16string box = {};
};

// clang-format off
const Row rows[] = {
    {"Absent", [](const fs::path&) {}, Outcome::Nothing},
    {"Empty", [](const fs::path& at) { writeFile(at, ""); }, Outcome::Box, invalidMidi},
    {"Garbage", [](const fs::path& at) { writeFile(at, "not a tune"); }, Outcome::Box, invalidMidi},
    {"SparseFourGiB",
     [](const fs::path& at) {
         writeFile(at, "");
         fs::resize_file(at, 4ull << 30);
     },
     Outcome::Box, invalidMidi},
    {"SymlinkLoop", [](const fs::path& at) { fs::create_symlink(at.filename(), at); }, Outcome::Nothing},
    {"SymlinkToDevZero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }, Outcome::Nothing},
    {"Fifo", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, Outcome::Nothing},
    {"Directory", [](const fs::path& at) { fs::create_directory(at); }, Outcome::Nothing},
    {"SymlinkToATune", [](const fs::path& at) { fs::create_symlink(MADO_TEST_TUNE, at); }, Outcome::Plays},
};
// clang-format on

// Names the row in test listings.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

class HostileFile : public RealServices, public ::testing::WithParamInterface<Row> {
protected:
    // Plays the good tune again, as the next "再生" after the first.
    void playsAGoodTuneAfterwards()
    {
        recorder_.clear();
        fs::remove_all(tune());
        fs::copy_file(goodTune(), tune());
        clickPlay();
        EXPECT_EQ(form_->playing, -1);
        EXPECT_TRUE(audible()) << "the good tune was not heard afterwards";
        clickStop();
        EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
    }
};

TEST_P(HostileFile, GivesItsBehaviourAndLeavesThePlayerUsable)
{
    const Row& row = GetParam();
    fs::remove_all(tune());
    row.put(tune());

    clickPlay();

    switch (row.outcome) {
    case Outcome::Nothing:
        EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
        EXPECT_EQ(form_->playing, 0);
        EXPECT_FALSE(fs::exists(wavFile()));
        break;
    case Outcome::Box:
        EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", row.box}));
        EXPECT_EQ(form_->playing, 0);
        break;
    case Outcome::Plays:
        EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
        EXPECT_EQ(form_->playing, -1);
        EXPECT_TRUE(audible());
        clickStop();
        break;
    }
    playsAGoodTuneAfterwards();
}

INSTANTIATE_TEST_SUITE_P(, HostileFile, ::testing::ValuesIn(rows),
                         [](const auto& test) { return std::string(test.param.name); });

// A file without read permission cannot be opened, unless this process may
// read every file anyway (root, as in CI): then it plays.
TEST_F(HostileFile, UnreadableFileIsReportedOrPlaysWhenReadableAnyway)
{
    fs::permissions(tune(), fs::perms::none);
    const bool readableAnyway = ::access(tune().c_str(), R_OK) == 0;
    clickPlay();
    if (readableAnyway) {
        std::printf("this process reads files without read permission: the tune must play\n");
        EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
        EXPECT_EQ(form_->playing, -1);
        EXPECT_TRUE(audible());
        clickStop();
    } else {
        EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", unreadable}));
        EXPECT_EQ(form_->playing, 0);
    }
    playsAGoodTuneAfterwards();
}

// The tune was read when it was opened: replacing the file changes nothing
// until the next "再生", which opens what then stands there.
TEST_F(HostileFile, FileReplacedWhilePlaying)
{
    clickPlay();
    ASSERT_TRUE(audible());
    // Written beside the tune, so that the rename is one step on one file system.
    const fs::path replacement = tune().parent_path() / "garbage.mid";
    writeFile(replacement, "not a tune");
    fs::rename(replacement, tune());
    clickStop();
    EXPECT_EQ(form_->playing, 0);
    clickPlay();
    EXPECT_EQ(recorder_.shown(), (std::vector<std::u16string>{u"beep", invalidMidi}));
    EXPECT_EQ(form_->playing, 0);
    playsAGoodTuneAfterwards();
}

// pio.mid stands on a folder that is removed while the tune plays: "停止"
// still ends the sound, and with no file "再生" does nothing.
TEST_F(HostileFile, FileOnAFolderRemovedWhilePlaying)
{
    fs::create_directories(folder() / "tunes");
    fs::copy_file(goodTune(), folder() / "tunes" / "pio.mid");
    fs::remove(tune());
    fs::create_symlink(folder() / "tunes" / "pio.mid", tune());
    clickPlay();
    ASSERT_TRUE(audible());
    fs::remove_all(folder() / "tunes");
    clickStop();
    EXPECT_EQ(form_->playing, 0);
    const uintmax_t stopped = fs::file_size(wavFile());
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(fs::file_size(wavFile()), stopped) << "sound still comes after 停止";
    clickPlay();
    EXPECT_EQ(form_->playing, 0);
    EXPECT_EQ(recorder_.shown(), std::vector<std::u16string>{});
    playsAGoodTuneAfterwards();
}

}  // namespace
