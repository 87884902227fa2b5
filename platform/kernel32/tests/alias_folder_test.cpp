// SPDX-License-Identifier: MIT
// The alias folder against what others may have put in its place, and its
// size over a process's life.
#include "platform/kernel32/alias_folder.h"
#include "service_interfaces/short_path.h"
#include "tests/support/private_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class AliasFolder : public ::testing::Test {
protected:
    void SetUp() override { root_.makeRuntimeFolder(); }

    fs::path runtime() const { return root_ / "runtime"; }
    fs::path usual() const { return runtime() / "mado" / "short"; }

    fs::path file(const std::string& name)
    {
        // The blank in the folder's name makes readable() refuse the path, so GetShortPathNameA
        // has to answer with an alias even when the path would fit.
        fs::create_directories(root_ / "two words");
        const fs::path path = root_ / "two words" / name;
        std::ofstream(path) << "tune";
        return path;
    }

    const test_support::PrivateFolder root_;
};

std::string shortPath(const fs::path& path)
{
    // Zeroed, so that a call that writes nothing gives an empty string.
    std::array<char, 256> buffer{};
    GetShortPathNameA(path.c_str(), buffer.data(), buffer.size());
    return buffer.data();
}

bool sameFile(const fs::path& a, const fs::path& b)
{
    struct stat one = {}, two = {};
    return ::stat(a.c_str(), &one) == 0 && ::stat(b.c_str(), &two) == 0 && one.st_dev == two.st_dev &&
        one.st_ino == two.st_ino;
}

size_t entries(const fs::path& folder)
{
    // A folder that is missing counts as 0 entries instead of throwing.
    std::error_code error;
    size_t count = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        ++count;
    return count;
}

size_t links(const fs::path& folder)
{
    size_t count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        count += entry.is_symlink();
    return count;
}

// A process that is gone, for links said to be made by it.
pid_t deadProcess()
{
    // The child has been waited for by the time its number is returned: a zombie would still
    // answer kill(pid, 0) and count as alive.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// What `work` returns when run in a child process; nothing when the child
// does not end normally.
std::optional<std::string> inChild(const std::function<std::string()>& work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string result = work();
        const bool written = ::write(pipe[1], result.data(), result.size()) == ssize_t(result.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string output;
    char chunk[256];
    for (ssize_t got; (got = ::read(pipe[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, size_t(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? std::optional(output) : std::nullopt;
}

// A /tmp of the child's own, empty but for `keep`, so that the fresh
// folders in it can be counted; false when it cannot be had.
bool privateTmp(const fs::path& keep)
{
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    const int kept = ::open(keep.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const bool made = kept >= 0 && ::mount("tmpfs", "/tmp", "tmpfs", 0, "mode=1777") == 0 &&
        ::mkdir(keep.c_str(), 0700) == 0 &&
        ::mount(("/proc/self/fd/" + std::to_string(kept)).c_str(), keep.c_str(), nullptr, MS_BIND, nullptr) == 0;
    ::close(kept);
    return made;
}

struct NoRoom {
    const char* name;
    // Takes away the room for links, in the child.
    std::function<bool(const fs::path& runtime)> takeRoom;
    // The short form expected of `path`: empty for any alias to the file.
    std::function<std::string(const fs::path& path)> expected;
    size_t freshFolders;  // in /tmp afterwards
};

void PrintTo(const NoRoom& row, std::ostream* out) { *out << row.name; }

class NoRoomForALink : public AliasFolder, public ::testing::WithParamInterface<NoRoom> {};

// With no room for a link where it would go, the short form is had
// elsewhere, and no fresh folder is left behind but the one in use.
TEST_P(NoRoomForALink, FallsBackToAFormThatNamesTheFile)
{
    const fs::path path = file("pio.mid");
    const NoRoom& row = GetParam();
    const std::optional<std::string> result = inChild([&] {
        if (!privateTmp(root_.path()) || !row.takeRoom(runtime()))
            return std::string("cannot");
        const std::string alias = shortPath(path);
        if (row.expected(path).empty() ? !sameFile(alias, path) : alias != row.expected(path))
            return "short form " + alias;
        if (alias.find(' ') != std::string::npos && alias.front() != '"')
            return "a blank in " + alias;
        // Counting takes a descriptor.
        rlimit descriptors{};
        ::getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &descriptors);
        return "fresh folders: " + std::to_string(entries("/tmp") - 1);
    });
    ASSERT_TRUE(result);
    if (*result == "cannot")
        GTEST_SKIP() << "no file system of the test's own can be mounted here";
    EXPECT_EQ(*result, "fresh folders: " + std::to_string(row.freshFolders));
}

// A small file system over the runtime folder, filled once the process holds
// its folder there.
bool fillRuntimeFolder(const fs::path& runtime)
{
    if (::mount("tmpfs", runtime.c_str(), "tmpfs", 0, "nr_inodes=16,mode=0700") != 0)
        return false;
    std::ofstream(runtime.parent_path() / "two words" / "other.mid") << "tune";
    if (shortPath(runtime.parent_path() / "two words" / "other.mid").empty())
        return false;
    for (int i = 0;; ++i)
        if (!std::ofstream(runtime / std::to_string(i)))
            return true;
}

// No descriptor left to open a folder with.
bool useUpDescriptors(const fs::path&)
{
    const int lowest = ::open("/dev/null", O_RDONLY);
    ::close(lowest);
    rlimit none{};
    ::getrlimit(RLIMIT_NOFILE, &none);
    none.rlim_cur = rlim_t(lowest);
    return ::setrlimit(RLIMIT_NOFILE, &none) == 0;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    , NoRoomForALink,
    ::testing::Values(NoRoom{"RuntimeFolderFull", fillRuntimeFolder, [](const fs::path&) { return std::string(); }, 1},
                      NoRoom{"NoDescriptorLeft", useUpDescriptors,
                             [](const fs::path& path) { return "\"" + path.string() + "\""; }, 0}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

TEST_F(AliasFolder, AFolderNotPrivatelyOursIsNeitherUsedNorWrittenIn)
{
    const fs::path elsewhere = root_ / "elsewhere";
    const struct {
        const char* name;
        std::function<void()> plant;
        fs::path watched;  // the folder that must stay empty
    } rows[] = {
        {"made by another user",
         [&] {
             fs::create_directories(usual());
             fs::permissions(runtime() / "mado", fs::perms::owner_all);
             fs::permissions(usual(), fs::perms::owner_all);
             ::chown((runtime() / "mado").c_str(), 4242, 4242);
             ::chown(usual().c_str(), 4242, 4242);
         },
         usual()},
        {"open to others (0755)",
         [&] {
             fs::create_directories(usual());
             fs::permissions(runtime() / "mado", fs::perms::owner_all);
             fs::permissions(usual(), fs::perms(0755));
         },
         usual()},
        {"a link to another folder of ours",
         [&] {
             fs::create_directories(elsewhere / "short");
             fs::permissions(elsewhere, fs::perms::owner_all);
             fs::permissions(elsewhere / "short", fs::perms::owner_all);
             fs::create_directory_symlink(elsewhere, runtime() / "mado");
         },
         elsewhere / "short"},
        {"in a runtime folder anyone may rename things in",
         [&] {
             fs::permissions(runtime(), fs::perms(0777));
             fs::create_directories(usual());
             fs::permissions(runtime() / "mado", fs::perms::owner_all);
             fs::permissions(usual(), fs::perms::owner_all);
         },
         usual()},
    };
    for (const auto& row : rows) {
        row.plant();
        const fs::path path = file("pio.mid");
        const std::string alias = shortPath(path);
        ASSERT_FALSE(alias.empty()) << row.name;
        EXPECT_TRUE(sameFile(alias, path)) << row.name;
        EXPECT_EQ(alias.find(' '), std::string::npos) << alias;
        EXPECT_EQ(entries(row.watched), 0u) << row.name;
        struct stat info = {};
        ASSERT_EQ(::lstat(fs::path(alias).parent_path().c_str(), &info), 0) << alias;
        EXPECT_TRUE(S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 0777) == 0700) << alias;
        root_.empty();
        root_.makeRuntimeFolder();
    }
}

TEST_F(AliasFolder, ARuntimeFolderTooLongForAnAliasGivesWayToAFreshOne)
{
    fs::path longRuntime = runtime();
    // Each turn adds 41 bytes, a slash and 40 letters, until there are 240 or more. With
    // "/mado/short" and the 40 bytes usable() reserves, that makes at least 291, over the 255
    // allowed.
    while (longRuntime.string().size() < 240)
        longRuntime /= std::string(40, 'r');
    fs::create_directories(longRuntime);
    fs::permissions(longRuntime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", longRuntime.c_str(), 1);
    const fs::path path = file("pio.mid");
    const std::string alias = shortPath(path);
    EXPECT_TRUE(sameFile(alias, path)) << alias;
    EXPECT_LT(alias.size(), 100u) << alias;
}

TEST_F(AliasFolder, AProcessKeepsFewLinksAndLeavesNoneWhenItEnds)
{
    const pid_t child = ::fork();
    if (child == 0) {
        bool resolved = true;
        for (int i = 0; i < 300; ++i) {
            const fs::path path = file("tune " + std::to_string(i) + ".mid");
            resolved = resolved && sameFile(shortPath(path), path);
        }
        const bool bounded = links(usual()) <= kernel32::kLinksPerProcess;
        const fs::path first = root_ / "two words" / "tune 0.mid";
        const bool remade = sameFile(shortPath(first), first);
        std::exit(resolved && bounded && remade ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an alias did not lead to its file, or too many links were kept";
    EXPECT_EQ(entries(usual()), 0u);
}

// The owner of links is told by its lock file (held while it lives), not
// by a process number: an owner in another PID namespace has a number that
// names no process here, or another one.
TEST_F(AliasFolder, LinksOfGoneOwnersAndToGoneFilesAreRemovedByTheNext)
{
    const fs::path kept = file("kept.mid");
    fs::create_directories(usual());
    fs::permissions(runtime() / "mado", fs::perms::owner_all);
    fs::permissions(usual(), fs::perms::owner_all);
    const std::string gone = std::to_string(deadProcess());
    const std::string living = std::to_string(::getppid());
    const std::string elsewhere = "c0ffee01";  // an owner whose number means nothing here
    std::ofstream(usual() / (gone + ".lock")) << "";
    std::ofstream(usual() / (elsewhere + ".lock")) << "";
    const int held = ::open((usual() / (elsewhere + ".lock")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const struct {
        std::string name;
        fs::path target;
        bool stays;
    } rows[] = {
        {gone + "-0123456789abcdef.mid", kept, false},
        {gone + "-new", kept, false},
        {"0123456789abcdef.mid." + gone, kept, false},
        {living + "-0123456789abcdef.mid", kept, false},
        {elsewhere + "-fedcba9876543210.mid", root_ / "missing.mid", false},
        {elsewhere + "-0123456789abcdef.mid", kept, true},
    };
    for (const auto& row : rows) {
        fs::remove(usual() / row.name);
        fs::create_symlink(row.target, usual() / row.name);
    }
    std::ofstream(usual() / (gone + "-not-a-link")) << "kept";

    const fs::path path = file("pio.mid");
    EXPECT_TRUE(sameFile(shortPath(path), path));
    for (const auto& row : rows)
        EXPECT_EQ(fs::is_symlink(usual() / row.name), row.stays) << row.name << " -> " << row.target;
    EXPECT_TRUE(fs::exists(usual() / (gone + "-not-a-link")));
    EXPECT_FALSE(fs::exists(usual() / (gone + ".lock")));
    EXPECT_TRUE(fs::exists(usual() / (elsewhere + ".lock")));
    ::close(held);
}

// A process ended by a signal leaves its fresh folder; the next process
// removes it, but not the fresh folder of one that lives.
TEST_F(AliasFolder, FreshFoldersOfGoneProcessesAreRemovedByTheNext)
{
    // The usual folder refused: the runtime folder lets anyone rename in it.
    fs::permissions(runtime(), fs::perms(0777));
    const fs::path path = file("pio.mid");
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const auto holder = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            const std::string alias = shortPath(path) + "\n";
            if (::write(pipe[1], alias.data(), alias.size()) != ssize_t(alias.size()))
                ::_exit(1);
            ::pause();
        }
        std::string alias;
        for (char c; ::read(pipe[0], &c, 1) == 1 && c != '\n';)
            alias += c;
        return std::pair(child, fs::path(alias).parent_path());
    };
    const auto [killed, left] = holder();
    const auto [living, kept] = holder();
    ASSERT_TRUE(left.string().starts_with("/tmp/mado-")) << left;
    ::kill(killed, SIGKILL);
    ::waitpid(killed, nullptr, 0);
    ASSERT_TRUE(fs::exists(left));

    EXPECT_TRUE(sameFile(shortPath(path), path));
    EXPECT_FALSE(fs::exists(left)) << "the fresh folder of a process gone was kept";
    EXPECT_EQ(links(kept), 1u) << "the link of a living process was removed";
    ::kill(living, SIGKILL);
    ::waitpid(living, nullptr, 0);
    ::close(pipe[0]);
    ::close(pipe[1]);
}

}  // namespace
