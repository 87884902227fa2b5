// SPDX-License-Identifier: MIT
// The player's playback control, state by state: what each click and the
// closing of the window send to the media service, sound and show. The
// service here records the commands (recording_winmm.cpp).
#include "player/form1.h"

#include "host/application.h"
#include "host/loader/function.h"
#include "host/services.h"
#include "host/testing/widgets.h"
#include "tests/support/shown_recorder.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Read from the form's playing field: -1 is Open, 0 is Idle.
enum class State { Idle, Open };
enum class Event { Play, Stop, Close };
enum class File { Absent, Ordinary, Directory, Fifo };

// One transition: the file and the outcome of an open are set after the starting state is reached
// and just before the event.
struct Row {
    const char* name;
    State from;
    Event event;
    File file;
    // Matters only where the event sends an open command; the other rows leave it true.
    bool openSucceeds;
    std::string commands;               // one a line
    std::vector<std::u16string> shown;  // beeps and message boxes, in order
    State to;
};

// The path is the one short form that recording_kernel32.cpp gives for every file, and the
// recorder adds the newline. Must stay above the table, whose initialisation copies it.
const std::string openCommand = "open /SHORT~1/PIO.MID alias mcifile \n";
// The title is the program's: the end-to-end test sees "音楽" on the real box.
const std::u16string box = u"box 16: The file cannot be opened.";

// clang-format off
const Row rows[] = {
    {"IdlePlayOpens", State::Idle, Event::Play, File::Ordinary, true, openCommand + "play mcifile notify\n", {},
     State::Open},
    {"IdlePlayOpenFails", State::Idle, Event::Play, File::Ordinary, false, openCommand, {u"beep", box}, State::Idle},
    {"IdlePlayNoFile", State::Idle, Event::Play, File::Absent, true, "", {}, State::Idle},
    {"IdlePlayDirectory", State::Idle, Event::Play, File::Directory, true, "", {}, State::Idle},
    {"IdlePlayFifo", State::Idle, Event::Play, File::Fifo, true, "", {}, State::Idle},
    {"IdleStop", State::Idle, Event::Stop, File::Ordinary, true, "", {}, State::Idle},
    {"IdleClose", State::Idle, Event::Close, File::Ordinary, true, "", {}, State::Idle},
    {"OpenPlayAgain", State::Open, Event::Play, File::Ordinary, true, "", {}, State::Open},
    {"OpenStop", State::Open, Event::Stop, File::Ordinary, true, "close mcifile\n", {}, State::Idle},
    {"OpenClose", State::Open, Event::Close, File::Ordinary, true, "close mcifile\n", {}, State::Idle},
    // The file gone while open: stop and close still close the alias.
    {"OpenStopFileGone", State::Open, Event::Stop, File::Absent, true, "close mcifile\n", {}, State::Idle},
    {"OpenCloseFileGone", State::Open, Event::Close, File::Absent, true, "close mcifile\n", {}, State::Idle},
};
// clang-format on

class PlaybackControl : public ::testing::TestWithParam<Row> {
protected:
    void SetUp() override
    {
        tune_ = fs::path(host::programDirectory()) / "pio.mid";
        setFile(File::Absent);
        // The flag is a global of the service library, so a value set by an earlier test would
        // still hold.
        failOpen(false);
        form_ = host::start<Form1>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form_)));
    }
    void TearDown() override
    {
        setFile(File::Absent);
        takeCommands();
    }

    void setFile(File kind)
    {
        // Clears the path whatever lies there, a directory included, so each kind starts from
        // nothing; for Absent this is the whole work.
        fs::remove_all(tune_);
        // The content does not matter, as the recording service never reads the file.
        if (kind == File::Ordinary)
            fs::copy_file(fs::path(host::programDirectory()) / "garbage.bin", tune_);
        if (kind == File::Directory)
            fs::create_directory(tune_);
        if (kind == File::Fifo) {
            // A failed ASSERT leaves only setFile, not the test that called it.
            ASSERT_EQ(::mkfifo(tune_.c_str(), 0600), 0);
        }
    }

    static void failOpen(bool fail)
    {
        // The cast must match the function's definition in recording_winmm.cpp: a lookup by C name
        // checks no types.
        reinterpret_cast<void (*)(int)>(loader::resolve("winmm.dll", "recording_failOpen"))(fail);
    }
    static std::string takeCommands()
    {
        char text[4096];
        // Taking also empties the record, so each call gives only the commands since the one
        // before. Text beyond 4095 characters would be cut off.
        reinterpret_cast<void (*)(char*, uint32_t)>(loader::resolve("winmm.dll", "recording_take"))(text, sizeof text);
        return text;
    }

    void raise(Event event)
    {
        // Closes the window itself, since this event has no button.
        if (event == Event::Close) {
            host::testing::window(*form_)->close();
            return;
        }
        auto* button =
            host::testing::window(*form_)->findChild<QPushButton*>(event == Event::Play ? "Command1" : "Command2");
        ASSERT_NE(button, nullptr);
        button->click();
    }

    fs::path tune_;
    test_support::ShownRecorder recorder_;
    // Declared last and so destroyed first, while the recorder still exists.
    std::unique_ptr<Form1> form_;
};

TEST_P(PlaybackControl, SendsShowsAndMovesAsTheTableSays)
{
    const Row& row = GetParam();
    // Reaches Open through a real click, then drops the open and play commands it caused, so that
    // only the row's own event is compared.
    if (row.from == State::Open) {
        setFile(File::Ordinary);
        raise(Event::Play);
        ASSERT_EQ(form_->playing, -1);
        takeCommands();
    }
    // Comes after the opening, which lets OpenStopFileGone take the file away from a tune already
    // open.
    setFile(row.file);
    failOpen(!row.openSucceeds);

    raise(row.event);

    // In IdlePlayOpenFails the refused open is still listed, because the service records a command
    // before it answers; no play follows it.
    EXPECT_EQ(takeCommands(), row.commands);
    // Not cleared after the opening click, so that click must have shown nothing either.
    EXPECT_EQ(recorder_.shown(), row.shown);
    EXPECT_EQ(form_->playing, row.to == State::Open ? -1 : 0);
}

// The row's name ends the test's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, PlaybackControl, ::testing::ValuesIn(rows),
                         [](const auto& test) { return std::string(test.param.name); });

// After a failed open the next "再生" tries again, and plays.
TEST_F(PlaybackControl, PlayAfterAFailedOpenTriesAgain)
{
    setFile(File::Ordinary);
    failOpen(true);
    raise(Event::Play);
    failOpen(false);
    raise(Event::Play);
    // Nothing takes the record between the clicks, so it holds both opens: the refused one without
    // a play, then the one that plays.
    EXPECT_EQ(takeCommands(), openCommand + openCommand + "play mcifile notify\n");
    EXPECT_EQ(form_->playing, -1);
}

// TEST_F runs this once without a row, so GetParam cannot be used here.
TEST_F(PlaybackControl, CaptionsAfterLoad)
{
    EXPECT_EQ(form_->Caption(), u"音楽を流す");
    EXPECT_EQ(form_->control<host::CommandButton>("Command1").Caption(), u"再生");
    EXPECT_EQ(form_->control<host::CommandButton>("Command2").Caption(), u"停止");
    // Qt's focus chain is the tab order: Tab goes from "再生" to "停止".
    EXPECT_EQ(host::testing::window(*form_)->findChild<QPushButton*>("Command1")->nextInFocusChain()->objectName(),
              "Command2");
}

}  // namespace
