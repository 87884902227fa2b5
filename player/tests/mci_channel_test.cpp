// SPDX-License-Identifier: MIT
// The channel end to end: the loader finds the real services in the library
// folder, which write their sound to a WAV file (the file output).
#include "player/mci_channel.h"

#include "tests/support/private_folder.h"
#include "tests/support/shown_recorder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using player::get_ShortName;
using player::mci_string;

// Open devices and environment variables belong to the process, not to the fixture, so SetUp
// points the variables at this test's own folder and TearDown closes what the test left open.
class MciChannel : public ::testing::Test {
protected:
    void SetUp() override
    {
        root_.makeRuntimeFolder();
        ::setenv("MADO_AUDIO_DRIVER", "file", 1);
        ::setenv("MADO_AUDIO_FILE", (root_ / "out.wav").c_str(), 1);
    }
    void TearDown() override
    {
        // Runs after a failed ASSERT too, which could otherwise leave the alias mcifile taken for
        // the next test.
        host::Text ignored;
        mci_string(u"close all", ignored);
    }

    // The test tune as pio.mid in `folder` under this test's own folder.
    host::Text tuneIn(const fs::path& folder)
    {
        // The folder must be relative: operator/ drops root_ when its right side is absolute.
        fs::create_directories(root_ / folder);
        fs::copy_file(MADO_TEST_TUNE, root_ / folder / "pio.mid", fs::copy_options::overwrite_existing);
        return (root_ / folder / "pio.mid").u16string();
    }

    const test_support::PrivateFolder root_;
    test_support::ShownRecorder recorder_;
};

TEST_F(MciChannel, SuccessWithoutReplyEmptiesTheReplyText)
{
    // Starts non-empty, so that the empty text below proves the call cleared it.
    host::Text reply = u"earlier";
    EXPECT_EQ(mci_string(u"open " + tuneIn("plain") + u" alias mcifile ", reply), 0);
    EXPECT_EQ(reply, u"");
    EXPECT_EQ(recorder_.beeps(), 0);
}

TEST_F(MciChannel, SuccessWithReplyGivesTheReply)
{
    host::Text reply;
    ASSERT_EQ(mci_string(u"open " + tuneIn("plain") + u" alias mcifile ", reply), 0);
    EXPECT_EQ(mci_string(u"status mcifile length", reply), 0);
    // Milliseconds, for a tune of one second.
    EXPECT_EQ(reply, u"1000");
    EXPECT_EQ(mci_string(u"play mcifile notify", reply), 0);
    // Play returns without waiting for the end, so this question falls within that second.
    EXPECT_EQ(mci_string(u"status mcifile mode", reply), 0);
    EXPECT_EQ(reply, u"playing");
    EXPECT_EQ(mci_string(u"close mcifile", reply), 0);
    EXPECT_EQ(recorder_.beeps(), 0);
}

TEST_F(MciChannel, FailuresBeepOnceEachAndGiveOnlyTheirOwnErrorText)
{
    host::Text reply = u"earlier";
    EXPECT_EQ(mci_string(u"frobnicate mcifile", reply), 1);
    EXPECT_EQ(reply, u"知らないコマンドです。コマンドの綴りを確かめてください。");
    EXPECT_EQ(recorder_.beeps(), 1);
    // No alias is open here. The new text replaces the earlier one, while the beep count runs on
    // from 1 to 2.
    EXPECT_EQ(mci_string(u"close mcifile", reply), 4);
    EXPECT_EQ(reply, u"その名前で開かれているデバイスはありません。");
    EXPECT_EQ(recorder_.beeps(), 2);
}

TEST_F(MciChannel, ShortNameOfAMissingPathIsEmpty)
{
    // The empty text is the only sign of failure: no beep comes with it.
    EXPECT_EQ(get_ShortName((root_ / "missing" / "pio.mid").u16string()), u"");
    EXPECT_EQ(recorder_.beeps(), 0);
}

TEST_F(MciChannel, OpenWithoutAShortNameFails)
{
    host::Text reply;
    // The empty short name leaves no file between "open" and "alias". The test asks for failure,
    // not for a particular code.
    EXPECT_NE(mci_string(u"open " + get_ShortName((root_ / "missing.mid").u16string()) + u" alias mcifile ", reply), 0);
    EXPECT_EQ(recorder_.beeps(), 1);
    EXPECT_NE(reply, u"");
}

// No folder name changes what the player's open command does.
TEST_F(MciChannel, NoFolderNameChangesWhatOpenDoes)
{
    // clang-format off
    const std::string folders[] = {
        "two words",
        " leading and trailing ",
        "quo\"te",
        "a\"b c\"d",
        "alias",
        "x alias y",
        "notify",
        "wait",
        "type sequencer",
        "all",
        "日本語のフォルダ",
        "音楽 を 流す",
        std::string(250, 'n'),
        [] {
            std::string name;
            // Three bytes each in UTF-8, so 84 stay under the 255 bytes that common Linux file
            // systems allow in one name.
            for (int i = 0; i < 84; ++i)
                name += "音";  // 252 bytes
            return name;
        }(),
    };
    // clang-format on
    for (const std::string& folder : folders) {
        // The command carries the name without quotes, so a space, a quote or the word alias in
        // the long path could be read as part of the command.
        const host::Text shortName = get_ShortName(tuneIn(fs::path(folder)));
        ASSERT_NE(shortName, u"") << folder;
        host::Text reply;
        EXPECT_EQ(mci_string(u"open " + shortName + u" alias mcifile ", reply), 0) << folder << ": " << reply.size();
        EXPECT_EQ(mci_string(u"status mcifile length", reply), 0) << folder;
        EXPECT_EQ(reply, u"1000") << folder;
        // Frees the alias for the next folder.
        EXPECT_EQ(mci_string(u"close mcifile", reply), 0) << folder;
    }
    EXPECT_EQ(recorder_.beeps(), 0);
}

}  // namespace
