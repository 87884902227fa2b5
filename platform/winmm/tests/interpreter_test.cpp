// SPDX-License-Identifier: MIT
// The command-string interpreter through mciSendStringA: each row is a
// session of commands, each with the result code and reply it must give.
#include "service_fixture.h"

#include <sys/stat.h>

#include <fstream>
#include <vector>

namespace {

using winmm_test::send;

// Drives the service with command strings, one table row per test, and compares result codes and
// replies. Each Session is a list of Steps sent in order, so a step meets the devices and
// positions that earlier ones left. The test body first lays out files in the fixture's folder,
// then expands the placeholders of each command, sends it and checks both results. The enumerators
// are the codes the rows expect; as Code is unscoped, they convert to the plain integer in Step.
enum Code : int32_t {
    ok = 0,
    unknownCommand = 1,
    missingArgument = 2,
    extraArgument = 3,
    unknownAlias = 4,
    aliasInUse = 5,
    // Also expected for a directory, a FIFO and an empty name, not just for a path that does not
    // exist.
    fileNotFound = 6,
    invalidMidiFile = 7,
    // Expected when a device is open under another alias. The alias is judged first: with `a`
    // open, opening `a` again gives 5, opening `b` gives 10.
    deviceBusy = 10,
    unknownDeviceType = 11,
    // A minus sign counts as malformed, so `from -1` expects 12 rather than 13.
    invalidNumber = 12,
    // For well-formed numbers beyond the tune's 1000 ms, even one too large for 64 bits, and for a
    // part that ends before it starts, such as from 600 to 500.
    outOfRange = 13,
    unknownTimeFormat = 14,
};

struct Step {
    std::string command;  // {tune} and {folder} stand for their paths
    int32_t code;
    // A step that leaves this out still asserts something: the reply must then be empty, for
    // failing commands too.
    std::string reply{};
};

// The name labels the row and also becomes the test's name, so it must stay unique once its
// punctuation and spaces are turned into underscores.
struct Session {
    const char* name;
    std::vector<Step> steps;
};

// clang-format off
const Session sessions[] = {
    {"unknown command words",
     {{"frobnicate all", unknownCommand}, {"", unknownCommand}, {"   ", unknownCommand},
      {"\"close\" all", unknownCommand}}},
    {"commands before open",
     {{"play mcifile", unknownAlias}, {"status mcifile mode", unknownAlias}, {"close mcifile", unknownAlias},
      {"close all", ok}}},
    {"open, status and close",
     {{"open {tune} alias mcifile", ok},
      {"status mcifile mode", ok, "stopped"},
      {"status mcifile length", ok, "1000"},
      {"status mcifile position", ok, "0"},
      {"status mcifile ready", ok, "true"},
      {"close mcifile", ok},
      {"status mcifile mode", unknownAlias}}},
    {"the player's own commands",
     {{"open {tune} alias mcifile ", ok}, {"play mcifile notify", ok}, {"close mcifile", ok}}},
    {"open twice",
     {{"open {tune} alias a", ok},
      {"open {tune} alias a", aliasInUse},
      {"OPEN {tune} ALIAS A", aliasInUse},
      {"open {tune} alias b", deviceBusy},
      {"close a", ok},
      {"open {tune} alias b", ok}}},
    {"names in any case, alias defaulting to the element",
     {{"Open {tune}", ok}, {"STATUS {tune} LENGTH", ok, "1000"}, {"Close {tune}", ok}}},
    {"quoted words are names",
     {{"open \"{tune}\" alias \"two words\"", ok},
      {"status \"two words\" mode", ok, "stopped"},
      {"status two words mode", extraArgument},
      {"close \"two words\"", ok},
      {"open {tune} alias \"wait\"", ok},
      {"status wait length", missingArgument},
      {"status \"wait\" length", ok, "1000"}}},
    {"missing and extra arguments",
     {{"open", missingArgument},
      {"open alias a", missingArgument},
      {"open {tune} alias", missingArgument},
      {"open {tune} alias a loudly", extraArgument},
      {"open {tune} alias a alias b", extraArgument},
      {"open {tune} alias a", ok},
      {"play", missingArgument},
      {"play a from", missingArgument},
      {"play a slowly", extraArgument},
      {"status a", missingArgument},
      {"status a mode length", extraArgument},
      {"seek a", missingArgument},
      {"set a", missingArgument},
      {"set a time size ms", extraArgument},
      {"close a b", extraArgument}}},
    {"numbers and ranges",
     {{"open {tune} alias a", ok},
      {"play a from x", invalidNumber},
      {"play a from -1", invalidNumber},
      {"play a from 1001", outOfRange},
      {"play a to 99999999999999999999999", outOfRange},
      {"play a from 600 to 500", outOfRange},
      {"seek a to 1001", outOfRange},
      {"status a mode", ok, "stopped"}}},
    {"time format",
     {{"open {tune} alias a", ok},
      {"set a time format milliseconds", ok},
      {"set a time format ms wait", ok},
      {"set a time format frames", unknownTimeFormat},
      {"set nosuch time format ms", unknownAlias}}},
    {"device types",
     {{"open {folder}/notes.txt alias a", unknownDeviceType},
      {"open {tune} type waveaudio alias a", unknownDeviceType},
      {"open {folder}/tune type sequencer alias a", ok},
      {"status a length", ok, "1000"}}},
    {"files that cannot be read",
     {{"open {folder}/missing.mid alias a", fileNotFound},
      {"open {folder}/folder.mid alias a", fileNotFound},
      {"open {folder}/fifo.mid alias a", fileNotFound},
      {"open {folder}/notes.txt type sequencer alias a", invalidMidiFile},
      {"open \"\" type sequencer alias a", fileNotFound}}},
    {"status while playing and after the end",
     {{"open {tune} alias a wait", ok},
      {"play a", ok},
      {"status a mode", ok, "playing"},
      {"play a wait", ok},
      {"status a mode", ok, "stopped"},
      {"status a position", ok, "1000"},
      {"play a wait", ok},
      {"status a position", ok, "1000"}}},
    {"close while playing",
     {{"open {tune} alias a", ok}, {"play a", ok}, {"close a", ok}, {"status a mode", unknownAlias}}},
    {"close all",
     {{"open {tune} alias a", ok},
      {"play a", ok},
      {"close all", ok},
      {"status a mode", unknownAlias},
      {"close all wait", ok},
      {"open {tune} alias a", ok}}},
    {"pause, resume, stop and seek",
     {{"open {tune} alias a", ok},
      {"pause a", ok},
      {"status a mode", ok, "stopped"},
      {"play a", ok},
      {"pause a", ok},
      {"status a mode", ok, "paused"},
      {"resume a", ok},
      {"status a mode", ok, "playing"},
      {"stop a", ok},
      {"status a mode", ok, "stopped"},
      {"seek a to 500", ok},
      {"status a position", ok, "500"},
      {"seek a to end", ok},
      {"status a position", ok, "1000"},
      {"seek a to start", ok},
      {"status a position", ok, "0"}}},
    {"play a part and wait",
     {{"open {tune} alias a", ok},
      {"play a from 200 to 400 wait", ok},
      {"status a position", ok, "400"},
      {"status a mode", ok, "stopped"}}},
    {"tempo changes count in the length",
     {{"open {tempo} alias a", ok}, {"status a length", ok, "1000"}, {"play a from 900 wait", ok},
      {"status a position", ok, "1000"}}},
    {"running status after a meta event plays",
     {{"open {wild} alias a", ok}, {"status a length", ok, "1000"}, {"play a wait", ok},
      {"status a position", ok, "1000"}}},
};
// clang-format on

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

// Replaces every placeholder by its path, searching from the start again after each replacement,
// so a value must not contain its own placeholder. With the folder at /tmp/x, `open
// {folder}/notes.txt alias a` becomes `open /tmp/x/notes.txt alias a`. Paths go in without quotes;
// a row that wants them writes them itself.
std::string expand(std::string command, const std::filesystem::path& folder)
{
    // clang-format off
    const std::pair<std::string, std::string> names[] = {
        {"{tune}", winmm_test::midiFile("good/tune_1000ms.mid").string()},
        {"{tempo}", winmm_test::midiFile("good/tempo_change_1000ms.mid").string()},
        {"{wild}", winmm_test::midiFile("good/running_status_after_meta_and_sysex.mid").string()},
        {"{folder}", folder.string()},
    };
    // clang-format on
    for (const auto& [name, value] : names)
        for (size_t at; (at = command.find(name)) != std::string::npos;)
            command.replace(at, name.size(), value);
    return command;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one ServiceTest already has.
class Interpreter : public winmm_test::ServiceTest, public ::testing::WithParamInterface<Session> {};

TEST_P(Interpreter, GivesEachCommandItsCodeAndReply)
{
    // Copied without an extension, so that only `type sequencer` in the command tells what the
    // file is.
    std::filesystem::copy_file(winmm_test::midiFile("good/tune_1000ms.mid"), folder() / "tune");
    // A directory with a MIDI file's extension, which must be refused by what it is and not by its
    // name.
    std::filesystem::create_directory(folder() / "folder.mid");
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would hang the test
    // instead of giving a code.
    ASSERT_EQ(::mkfifo((folder() / "fifo.mid").c_str(), 0600), 0);
    // The temporary stream closes at the end of this statement, so the text is on file before the
    // first command. Opened by its extension this file gives 11; with `type sequencer` its content
    // is read and gives 7.
    std::ofstream(folder() / "notes.txt") << "not a tune\n";

    for (const Step& step : GetParam().steps) {
        const winmm_test::Sent sent = send(expand(step.command, folder()));
        // EXPECT lets the session go on after a mismatch, so one wrong step can make later ones
        // fail as well; look at the first failure. The message shows the command with its
        // placeholders, as written in the table.
        EXPECT_EQ(sent.code, step.code) << step.command;
        EXPECT_EQ(sent.reply, step.reply) << step.command;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sessions, Interpreter, ::testing::ValuesIn(sessions),
                         [](const auto& test) {
                             // GoogleTest accepts only letters, digits and underscores here:
                             // `open, status and close` becomes `open__status_and_close`.
                             std::string name = test.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
// clang-format on

}  // namespace
