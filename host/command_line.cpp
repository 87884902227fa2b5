// SPDX-License-Identifier: MIT
#include "command_line.h"

#include <xcb/xcb.h>

#include <QString>

#include <cstdlib>
#include <cstring>

namespace host {

namespace {

std::string utf8(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)).toStdString(); }

// The value of a Qt option such as "-platform xcb" or "--platform=xcb".
std::optional<std::string> optionValue(int argc, char** argv, std::string_view name)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Dropping one dash lets both spellings go through the same comparison.
        if (arg.starts_with("--"))
            arg.remove_prefix(1);
        // This matches a prefix only. For "platform", an argument "-platformx" gets past it with
        // "x" left over, fits neither case below, and the search goes on.
        if (!arg.starts_with('-') || arg.substr(1, name.size()) != name)
            continue;
        const std::string_view rest = arg.substr(1 + name.size());
        // The next argument is taken as it stands, even if it starts with a dash. An option that
        // comes last without a value counts as absent.
        if (rest.empty() && i + 1 < argc)
            return argv[i + 1];
        if (rest.starts_with('='))
            return std::string(rest.substr(1));
    }
    return std::nullopt;
}

// The platform plugin the toolkit will load: the command line's, the
// environment's first choice, else the one this desktop session runs.
std::string chosenPlatform(int argc, char** argv)
{
    if (auto platform = optionValue(argc, argv, "platform"))
        return platform->substr(0, platform->find(':'));
    // A variable that is set but empty is treated like an unset one.
    if (const char* env = std::getenv("QT_QPA_PLATFORM"); env && *env) {
        // Entries are separated by semicolons and may carry options after a colon: "xcb:a;wayland"
        // becomes "xcb:a", then "xcb".
        const std::string first(env, std::strcspn(env, ";"));
        return first.substr(0, first.find(':'));
    }
    const char* session = std::getenv("XDG_SESSION_TYPE");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // Both must hold: a Wayland session type without a display name falls through to xcb.
    if (session && std::string_view(session) == "wayland" && wayland && *wayland)
        return "wayland";
    return "xcb";
}

// Whether messages are to be in Japanese: the locale they follow (LC_ALL,
// then LC_MESSAGES, then LANG, in POSIX's order) is a Japanese one.
bool japaneseMessages()
{
    // The first variable that is not empty decides, whatever it holds: LC_ALL=C with
    // LANG=ja_JP.UTF-8 gives English.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value)
            return std::string_view(value).starts_with("ja");
    return false;
}

// The command as it was typed, without its folder.
std::string commandName(int argc, char** argv, const std::string& title)
{
    // A process can be started with an empty argument list, so argv[0] is not taken for granted.
    if (argc < 1 || !argv[0] || !*argv[0])
        return title;
    const std::string_view typed = argv[0];
    // Without a slash, rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    return std::string(typed.substr(typed.rfind('/') + 1));
}

std::string help(const std::string& command, const std::string& title, std::string_view desktopId)
{
    const std::string id(desktopId);
    if (japaneseMessages())
        return "使い方: " + command + " [--help] [--version]\n" + title + " (" + id +
            ") のウィンドウを開きます。\n"
            "  --help     この説明を表示して終了します\n"
            "  --version  版を表示して終了します\n"
            "ほかの引数は使いません。\n";
    return "Usage: " + command + " [--help] [--version]\nOpens the window of " + title + " (" + id +
        ").\n"
        "  --help     show this help and exit\n"
        "  --version  show the version and exit\n"
        "Other arguments are not used.\n";
}

}  // namespace

std::optional<std::string> informationRequested(int argc, char** argv, const ProgramIdentity& program)
{
    const std::string title = utf8(program.title);
    // Arguments must match exactly and are tried in order, so "--help --version" prints the help.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--version")
            return title + " " MADO_VERSION "\n";
        if (arg == "--help")
            return help(commandName(argc, argv, title), title, program.desktopId);
    }
    return std::nullopt;
}

std::optional<std::string> displayProblem(int argc, char** argv)
{
    if (chosenPlatform(argc, argv) != "xcb")
        return std::nullopt;
    const std::optional<std::string> option = optionValue(argc, argv, "display");
    // display may point into option's string, so option has to stay alive until the last use of
    // display below. A display given as an option takes precedence over DISPLAY.
    const char* display = option ? option->c_str() : std::getenv("DISPLAY");
    if (!display || !*display)
        return "画面がありません: DISPLAY が設定されていません";
    // xcb_connect does not return null on failure but a connection in an error state, which must
    // be disconnected too. The error is read first because disconnecting frees the connection.
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    if (error)
        return std::string("画面 ") + display + " に接続できません";
    return std::nullopt;
}

}  // namespace host
