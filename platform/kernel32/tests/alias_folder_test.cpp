// SPDX-License-Identifier: MIT
// The alias folder against what others may have put in its place, and its
// size over a process's life.
#include "platform/kernel32/alias_folder.h"
#include "platform/kernel32/short_path.h"
#include "tests/support/private_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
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
    // stat follows links, so an alias and the file it leads to show the same device and inode.
    struct stat one {}, two {};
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
             // The outer folder passes privateFolder(); the inner one fails it, since the mode
             // must be exactly 0700.
             fs::permissions(usual(), fs::perms(0755));
         },
         usual()},
        {"a link to another folder of ours",
         [&] {
             fs::create_directories(elsewhere / "short");
             fs::permissions(elsewhere, fs::perms::owner_all);
             fs::permissions(elsewhere / "short", fs::perms::owner_all);
             // privateChild() opens with O_NOFOLLOW and so refuses the link, though its target is
             // ours and 0700. The target is watched because writes through the link would land
             // there.
             fs::create_directory_symlink(elsewhere, runtime() / "mado");
         },
         elsewhere / "short"},
        {"in a runtime folder anyone may rename things in",
         [&] {
             // Writable by all and without the sticky bit, which steadyParent() refuses.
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
        struct stat info {};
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
        // Failed expectations in the child would not reach the parent's results, so the child sums
        // up in its exit status.
        bool resolved = true;
        // The link to tune 0 goes when the one to tune 64 is made, and 236 to 299 remain at the
        // end; each alias is therefore checked as soon as it is made.
        for (int i = 0; i < 300; ++i) {
            const fs::path path = file("tune " + std::to_string(i) + ".mid");
            resolved = resolved && sameFile(shortPath(path), path);
        }
        const bool bounded = entries(usual()) <= kernel32::kLinksPerProcess;
        const fs::path first = root_ / "two words" / "tune 0.mid";
        const bool remade = sameFile(shortPath(first), first);
        // exit, not _exit: the static Aliases object must be destroyed for release() to remove the
        // links. The fixture is not destroyed by it, so the folders stay for the parent to look
        // at.
        std::exit(resolved && bounded && remade ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "an alias did not lead to its file, or too many links were kept";
    EXPECT_EQ(entries(usual()), 0u);
}

TEST_F(AliasFolder, LinksOfGoneProcessesAndToGoneFilesAreRemovedByTheNext)
{
    const fs::path kept = file("kept.mid");
    fs::create_directories(usual());
    // create_directories leaves the mode to the umask, while privateFolder() wants exactly 0700.
    fs::permissions(runtime() / "mado", fs::perms::owner_all);
    fs::permissions(usual(), fs::perms::owner_all);
    const std::string gone = std::to_string(deadProcess());
    const std::string living = std::to_string(::getppid());
    // sweep() goes by maker(), which wants a number directly followed by a dash. In the third row
    // strtol stops at the 'a' after 0123456789, so the maker is 0 and counts as gone. The fourth
    // link goes, though its maker lives, because its target is missing.
    const struct {
        std::string name;
        fs::path target;
        bool stays;
    } rows[] = {
        {gone + "-0123456789abcdef.mid", kept, false},
        {gone + "-new", kept, false},
        {"0123456789abcdef.mid." + gone, kept, false},
        {living + "-fedcba9876543210.mid", root_ / "missing.mid", false},
        {living + "-0123456789abcdef.mid", kept, true},
    };
    for (const auto& row : rows) {
        fs::remove(usual() / row.name);
        fs::create_symlink(row.target, usual() / row.name);
    }
    std::ofstream(usual() / (gone + "-not-a-link")) << "kept";

    // sweep() runs when choose() takes up a folder, not on each call, so the links must be planted
    // before this point.
    const fs::path path = file("pio.mid");
    EXPECT_TRUE(sameFile(shortPath(path), path));
    for (const auto& row : rows)
        EXPECT_EQ(fs::is_symlink(usual() / row.name), row.stays) << row.name << " -> " << row.target;
    EXPECT_TRUE(fs::exists(usual() / (gone + "-not-a-link")));
}

}  // namespace
