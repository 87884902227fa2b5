// SPDX-License-Identifier: MIT
// Failures of the sound's set-up: each text names the file or driver that
// failed and the setting that chooses it, and standard error gets the same
// line once. The error text of a code holds those names only right after
// the failure, on the thread that met it.
#include "captured_standard_error.h"
#include "service_fixture.h"

#include "code_page/code_page.h"
#include "service_interfaces/media_control.h"

#include <errno.h>

#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string_view>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using winmm_test::send;

constexpr int32_t noSoundfont = 8, noAudioOutput = 9, invalidSoundfont = 16, audioFileRefused = 17,
                  audioFolderMissing = 18;

std::string openCommand() { return "open " + winmm_test::midiFile("good/tune_1000ms.mid").string() + " alias tune"; }

// The error text of `code` in a 256-byte buffer.
std::string errorString(int32_t code)
{
    std::vector<char> buffer(256, 'x');
    mciGetErrorStringA(code, buffer.data(), uint32_t(buffer.size()));
    return buffer.data();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Replaces each "{folder}" in `text` with `folder`.
std::string inFolder(std::string text, const fs::path& folder)
{
    constexpr std::string_view mark = "{folder}";
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
        text.replace(at, mark.size(), folder.string());
    return text;
}

// The settings of one failure ("{folder}" stands for the test's folder,
// which holds a broken soundfont, broken.sf2), its code, and what its text
// names.
struct SetUpFailure {
    const char* name;
    const char* soundfont;  // MADO_SOUNDFONT; empty: the default
    const char* driver;     // MADO_AUDIO_DRIVER; empty: the default
    const char* file;       // MADO_AUDIO_FILE
    int32_t code;
    std::vector<std::string> named;
};

void PrintTo(const SetUpFailure& row, std::ostream* out) { *out << row.name; }

// clang-format off
const SetUpFailure setUpFailures[] = {
    {"MissingSoundfont", "{folder}/missing.sf2", "file", "{folder}/out.wav", noSoundfont,
     {"「{folder}/missing.sf2」", "MADO_SOUNDFONT"}},
    {"BrokenSoundfont", "{folder}/broken.sf2", "file", "{folder}/out.wav", invalidSoundfont,
     {"「{folder}/broken.sf2」", "MADO_SOUNDFONT"}},
    // The default outputs, with no sound server and no sound card to reach.
    {"DefaultDrivers", "", "", "", noAudioOutput, {"「pulseaudio」、「alsa」", "MADO_AUDIO_DRIVER"}},
    {"Jack", "", "jack", "", noAudioOutput, {"「jack」", "MADO_AUDIO_DRIVER"}},
    {"UnknownDriver", "", "no-such-driver", "", noAudioOutput, {"「no-such-driver」", "MADO_AUDIO_DRIVER"}},
    {"WavFileNotSet", "", "file", "", noAudioOutput, {"MADO_AUDIO_DRIVER", "MADO_AUDIO_FILE"}},
    {"WavFolderMissing", "", "file", "/no/such/folder/out.wav", audioFolderMissing,
     {"「/no/such/folder/out.wav」", "MADO_AUDIO_FILE"}},
    {"WavFileIsADevice", "", "file", "/dev/full", audioFileRefused, {"「/dev/full」", "MADO_AUDIO_FILE"}},
    {"WavFileIsAFolder", "", "file", "{folder}", audioFileRefused, {"「{folder}」", "MADO_AUDIO_FILE"}},
    // sysfs takes no new file, not even from the superuser.
    {"WavFileCannotBeMade", "", "file", "/sys/out.wav", noAudioOutput, {"「/sys/out.wav」", "MADO_AUDIO_FILE"}},
};
// clang-format on

class SetUpFailureText : public winmm_test::ServiceTest, public ::testing::WithParamInterface<SetUpFailure> {
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        std::ofstream(folder() / "broken.sf2") << "RIFF not a soundfont";
        std::ofstream(folder() / "alsa.conf") << "";
        ::setenv("PULSE_SERVER", ("unix:" + (folder() / "no-server").string()).c_str(), 1);
        ::setenv("ALSA_CONFIG_PATH", (folder() / "alsa.conf").c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("MADO_SOUNDFONT");
        ServiceTest::TearDown();
    }
};

TEST_P(SetUpFailureText, NamesWhatFailedOnceOnStandardError)
{
    const SetUpFailure& row = GetParam();
    ::setenv("MADO_SOUNDFONT", inFolder(row.soundfont, folder()).c_str(), 1);
    ::setenv("MADO_AUDIO_DRIVER", row.driver, 1);
    ::setenv("MADO_AUDIO_FILE", inFolder(row.file, folder()).c_str(), 1);
    winmm_test::CapturedStandardError standardError(folder() / "stderr.txt");
    const int32_t code = send(openCommand()).code;
    const std::string text = errorString(code);
    const std::string printed = standardError.text();
    ASSERT_EQ(code, row.code);
    for (const std::string& named : row.named)
        EXPECT_TRUE(contains(text, inFolder(named, folder()))) << "'" << named << "' is not named in: " << text;
    EXPECT_EQ(printed, std::string(program_invocation_short_name) + ": " + text + "\n");
}

INSTANTIATE_TEST_SUITE_P(, SetUpFailureText, ::testing::ValuesIn(setUpFailures),
                         [](const auto& test) { return std::string(test.param.name); });

// After a failure that names a missing soundfont, what the error text of a
// code holds: the name right after it on its thread, the plain text once
// another command has ended or on another thread.
struct Later {
    const char* name;
    const char* command;  // sent after the failure; null: none
    bool otherThread;
    int32_t asked;
    bool named;
};

void PrintTo(const Later& row, std::ostream* out) { *out << row.name; }

// clang-format off
const Later laters[] = {
    {"RightAfter", nullptr, false, noSoundfont, true},
    {"AnotherCode", nullptr, false, noAudioOutput, false},
    {"AfterASuccess", "close all", false, noSoundfont, false},
    {"AfterAnotherFailure", "status nosuch mode", false, noSoundfont, false},
    {"OnAnotherThread", nullptr, true, noSoundfont, false},
};
// clang-format on

class FailureTextLater : public winmm_test::ServiceTest, public ::testing::WithParamInterface<Later> {};

// The text of `code` on a thread that has sent no command.
std::string plainText(int32_t code)
{
    std::string text;
    std::thread([&] { text = errorString(code); }).join();
    return text;
}

TEST_P(FailureTextLater, NamesTheFileOnlyRightAfterOnItsThread)
{
    const Later& row = GetParam();
    const std::string missing = "「" + (folder() / "missing.sf2").string() + "」";
    ::setenv("MADO_SOUNDFONT", (folder() / "missing.sf2").c_str(), 1);
    winmm_test::CapturedStandardError standardError(folder() / "stderr.txt");
    ASSERT_EQ(send(openCommand()).code, noSoundfont);
    ::unsetenv("MADO_SOUNDFONT");
    if (row.command)
        send(row.command);
    const std::string text = row.otherThread ? plainText(row.asked) : errorString(row.asked);
    EXPECT_EQ(contains(text, missing), row.named) << text;
    EXPECT_TRUE(text.starts_with(plainText(row.asked))) << text;
    EXPECT_EQ(row.named, text != plainText(row.asked)) << text;
}

INSTANTIATE_TEST_SUITE_P(, FailureTextLater, ::testing::ValuesIn(laters),
                         [](const auto& test) { return std::string(test.param.name); });

// Whether `bytes` are whole characters of the code page.
bool wholeCharacters(const std::string& bytes)
{
    for (const char16_t unit : code_page::toUnicode(bytes))
        if (unit >= 0xDC80 && unit < 0xDD00)
            return false;
    return true;
}

// A soundfont path longer than the reply buffer: the text keeps the path's
// end and its own end, in whole characters; standard error has it whole.
class FailureText : public winmm_test::ServiceTest {};

TEST_F(FailureText, LongPathKeepsItsEndAndTheTextsEnd)
{
    fs::path soundfont = folder();
    for (int i = 0; i < 6; ++i)
        soundfont /= "音楽のための長いフォルダの名前";
    soundfont /= "font.sf2";
    ASSERT_GT(soundfont.string().size(), 300u);
    ::setenv("MADO_SOUNDFONT", soundfont.c_str(), 1);
    winmm_test::CapturedStandardError standardError(folder() / "stderr.txt");
    ASSERT_EQ(send(openCommand()).code, noSoundfont);
    ::unsetenv("MADO_SOUNDFONT");
    const std::string text = errorString(noSoundfont);
    EXPECT_GE(text.size(), 240u);
    EXPECT_TRUE(wholeCharacters(text)) << text;
    EXPECT_TRUE(contains(text, "「…")) << text;
    EXPECT_TRUE(text.ends_with("/font.sf2」。環境変数 MADO_SOUNDFONT で別のファイルを選べます。")) << text;
    EXPECT_TRUE(contains(standardError.text(), "「" + soundfont.string() + "」"));
}

}  // namespace
