// SPDX-License-Identifier: MIT
// The program's own folder, as the lookup by name finds it: a program is
// copied into folders of awkward names, beside a folder that a faulty lookup
// would take for its own and that holds an impostor library.
#include "tests/support/made_locale.h"
#include "tests/support/private_folder.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <locale.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Checks end to end that a program loads libraries from its own folder whatever bytes that
// folder's name holds. Each case installs a small program with the real probe in an awkwardly
// named folder, puts an impostor where a misread name would lead, runs the program as a child
// process and compares what it prints. One fixture covers words of the dynamic loader; a second,
// built on it, covers names that do not survive conversion to Unicode, and first needs a locale
// and such a name.
extern char** environ;

namespace {

namespace fs = std::filesystem;

class ProgramFolder : public ::testing::Test {
protected:
    // `folder` as an installation: the program in it, `library` as the
    // probe in its library folder beside the runtime it links.
    static fs::path install(const fs::path& folder, const char* library)
    {
        const fs::path program = installProgram(folder);
        fs::copy_file(library, probeFile(folder));
        return program;
    }

    // Where the program in `folder` finds the probe.
    static fs::path probeFile(const fs::path& folder) { return folder / MADO_BIN_TO_LIB / "libloader_probe.so"; }

    // `folder` as an installation without the probe.
    static fs::path installProgram(const fs::path& folder)
    {
        const fs::path libraries = folder / MADO_BIN_TO_LIB;
        fs::create_directories(libraries);
        // The runtime and the ground floor's libraries it links.
        for (const fs::directory_entry& entry : fs::directory_iterator(MADO_TEST_LIBRARY_FOLDER))
            if (entry.path().filename().string().starts_with("libmado-"))
                fs::create_symlink(entry.path(), libraries / entry.path().filename());
        const fs::path program = folder / "loader_probe_caller";
        fs::copy_file(MADO_TEST_CALLER, program);
        return program;
    }

    // What the program prints, run with `settings` added to the environment.
    static std::string run(const fs::path& program, const std::vector<std::string>& settings = {})
    {
        std::vector<std::string> environment(settings);
        for (char** entry = environ; *entry; ++entry)
            environment.emplace_back(*entry);
        std::vector<char*> pointers;
        pointers.reserve(environment.size() + 1);
        for (std::string& entry : environment)
            pointers.push_back(entry.data());
        pointers.push_back(nullptr);
        int pipe[2];
        if (::pipe(pipe) != 0)
            return "no pipe";
        const pid_t child = ::fork();
        if (child == 0) {
            // A program that blocks ends by the alarm, which outlives exec.
            ::alarm(10);
            ::dup2(pipe[1], STDOUT_FILENO);
            char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
            ::execve(program.c_str(), arguments, pointers.data());
            ::_exit(127);
        }
        ::close(pipe[1]);
        std::string output;
        char chunk[256];
        for (ssize_t got; (got = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
            output.append(chunk, static_cast<size_t>(got));
        ::close(pipe[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        return output;
    }

    const test_support::PrivateFolder root_;
};

TEST_F(ProgramFolder, LoaderWordsInTheFolderNameAreJustCharacters)
{
    const struct {
        const char* folder;
        std::string expansion;  // the folder the dynamic loader would make of it
    } rows[] = {
        {"$ORIGIN", "<origin>"},
        {"$LIB", MADO_TEST_LIB_TOKEN},
        {"$PLATFORM", reinterpret_cast<const char*>(::getauxval(AT_PLATFORM))},
    };
    for (const auto& row : rows) {
        const fs::path folder = root_ / row.folder;
        const fs::path program = install(folder, MADO_TEST_PROBE);
        const fs::path sibling =
            (row.expansion == "<origin>" ? root_ / folder.relative_path() : root_ / row.expansion) / MADO_BIN_TO_LIB;
        fs::create_directories(sibling);
        fs::copy_file(MADO_TEST_IMPOSTOR, sibling / "libloader_probe.so", fs::copy_options::overwrite_existing);
        EXPECT_EQ(run(program), "42\n") << row.folder;
        root_.empty();
    }
}

struct LibraryFile {
    const char* name;
    std::function<void(const fs::path& at)> put;
};

void PrintTo(const LibraryFile& row, std::ostream* out) { *out << row.name; }

class NotAnOrdinaryLibrary : public ProgramFolder, public ::testing::WithParamInterface<LibraryFile> {};

// Something other than an ordinary file under the library's name counts
// as no library, and looking at it does not wait for a writer.
TEST_P(NotAnOrdinaryLibrary, IsMissingAtOnce)
{
    const fs::path program = installProgram(root_.path());
    GetParam().put(probeFile(root_.path()));
    EXPECT_EQ(run(program), "error 48\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, NotAnOrdinaryLibrary,
                         ::testing::Values(LibraryFile{"Fifo", [](const fs::path& at) { ::mkfifo(at.c_str(), 0600); }},
                                           LibraryFile{"Directory", [](const fs::path& at) { fs::create_directory(at); }},
                                           LibraryFile{"LinkToADevice",
                                                       [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }}),
                         [](const auto& test) { return std::string(test.param.name); });
// clang-format on

struct Charset {
    const char* locale;
    const char* source;   // the locale's definition
    const char* charmap;  // and its character set
};

// googletest finds this by argument-dependent lookup and names the parameter by its locale in
// messages.
void PrintTo(const Charset& charset, std::ostream* out) { *out << charset.locale; }

class ProgramFolderCharset : public ProgramFolder, public ::testing::WithParamInterface<Charset> {
protected:
    static std::optional<std::string> localePath(const Charset& charset)
    {
        return test_support::localePath(charset.locale, charset.source, charset.charmap, MADO_TEST_LOCALE_FOLDER);
    }

    // A name of one double-byte or four-byte character of the set that
    // comes back as other bytes when converted to UTF-16 and back, with
    // those bytes.
    static std::optional<std::pair<std::string, std::string>> unfaithfulName(const char* charmap)
    {
        iconv_t in = ::iconv_open("UTF-16LE", charmap);
        iconv_t out = ::iconv_open(charmap, "UTF-16LE");
        std::optional<std::pair<std::string, std::string>> found;
        const auto tryName = [&](const std::string& name) {
            const std::string back = convert(out, convert(in, name));
            if (!back.empty() && back != name && back.find('/') == std::string::npos)
                found.emplace(name, back);
        };
        for (int lead = 0x81; lead <= 0xFE && !found; ++lead)
            for (int trail = 0x40; trail <= 0xFE && !found; ++trail)
                tryName({static_cast<char>(lead), static_cast<char>(trail)});
        for (int first = 0x81; first <= 0xFE && !found; ++first)
            for (int second = 0x30; second <= 0x39 && !found; ++second)
                for (int third = 0x81; third <= 0xFE && !found; ++third)
                    for (int fourth = 0x30; fourth <= 0x39 && !found; ++fourth)
                        tryName({static_cast<char>(first), static_cast<char>(second), static_cast<char>(third),
                                 static_cast<char>(fourth)});
        ::iconv_close(in);
        ::iconv_close(out);
        return found;
    }

    static std::string convert(iconv_t descriptor, const std::string& text)
    {
        // Room for one character in either direction; text that did not fit would count as a
        // failed conversion.
        char output[16];
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* o = output;
        size_t oLeft = sizeof output;
        ::iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        // The descriptors serve the whole search, so the call above resets the state a failed
        // attempt may have left. Invalid and incomplete sequences both end as empty text.
        if (text.empty() || ::iconv(descriptor, &in, &inLeft, &o, &oLeft) == static_cast<size_t>(-1) || inLeft)
            return {};
        return std::string(output, o);
    }
};

TEST_P(ProgramFolderCharset, TheFolderIsTheOneTheSystemNames)
{
    const Charset& charset = GetParam();
    const std::optional<std::string> locales = localePath(charset);
    if (!locales)
        GTEST_SKIP() << "the locale " << charset.locale << " is not installed and localedef could not make it";
    const auto name = unfaithfulName(charset.charmap);
    if (!name)
        GTEST_SKIP() << "every character of " << charset.charmap << " converts back to itself";

    const fs::path program = install(root_ / name->first, MADO_TEST_PROBE);
    // The impostor sits in the folder reached by converting the name to Unicode and back, so a
    // lookup that does so prints another number.
    install(root_ / name->second, MADO_TEST_IMPOSTOR);
    std::vector<std::string> settings{std::string("LC_ALL=") + charset.locale};
    if (!locales->empty())
        settings.push_back("LOCPATH=" + *locales);
    EXPECT_EQ(run(program, settings), "42\n");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, ProgramFolderCharset,
                         ::testing::Values(Charset{"zh_TW.BIG5", "zh_TW", "BIG5"},
                                           Charset{"zh_HK.BIG5-HKSCS", "zh_HK", "BIG5-HKSCS"},
                                           Charset{"zh_CN.GB18030", "zh_CN", "GB18030"}),
                         [](const auto& test) {
                             std::string name = test.param.charmap;
                             std::erase(name, '-');
                             return name;
                         });
// clang-format on

}  // namespace
