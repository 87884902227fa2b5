// SPDX-License-Identifier: MIT
#include "service_interfaces/short_path.h"
#include "tests/support/private_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// A private folder for the files, and XDG_RUNTIME_DIR for the aliases.
class ShortPath : public ::testing::Test {
protected:
    // Runs before each test, so the runtime folder is ready before the first call that may need an
    // alias.
    void SetUp() override { root_.makeRuntimeFolder(); }

    // Writes a four-byte file and returns its full path. The temporary stream closes at the end of
    // its statement, so the file is complete on return. A second call with the same names rewrites
    // the same file.
    fs::path file(const std::string& folder, const std::string& name = "pio.mid")
    {
        fs::create_directories(root_ / folder);
        const fs::path path = root_ / folder / name;
        std::ofstream(path) << "tune";
        return path;
    }

    const test_support::PrivateFolder root_;
};

// `length` must not exceed the 256 bytes of the buffer. The buffer starts zeroed, so a call that
// writes nothing gives an empty string, and the returned count must leave out the terminating
// null.
std::string shortPath(const fs::path& path, uint32_t length = 256)
{
    std::array<char, 256> buffer{};
    const uint32_t written = GetShortPathNameA(path.c_str(), buffer.data(), length);
    EXPECT_EQ(written, std::strlen(buffer.data()));
    return buffer.data();
}

// stat follows symbolic links, so an alias that is a link compares equal to its target. Device and
// inode together identify a file; a path that cannot be read gives false.
bool sameFile(const fs::path& a, const fs::path& b)
{
    struct stat one = {}, two = {};
    return ::stat(a.c_str(), &one) == 0 && ::stat(b.c_str(), &two) == 0 && one.st_dev == two.st_dev &&
        one.st_ino == two.st_ino;
}

TEST_F(ShortPath, PlainPathIsItsOwnShortForm)
{
    const fs::path path = file("plain");
    EXPECT_EQ(shortPath(path), path.string());
    const fs::path japanese = file("日本語");
    EXPECT_EQ(shortPath(japanese), japanese.string());
}

TEST_F(ShortPath, RelativePathBecomesAbsolute)
{
    const fs::path path = file("relative");
    // The current folder belongs to the whole process, so it is put back below. The check between
    // is an EXPECT, which lets the test go on to that line even when it fails.
    const fs::path saved = fs::current_path();
    fs::current_path(root_.path());
    EXPECT_EQ(shortPath("relative/pio.mid"), path.string());
    fs::current_path(saved);
}

TEST_F(ShortPath, MisreadablePathGetsAStableAliasToTheSameFile)
{
    // Three names hold a character that splits or groups words in a command. The fourth, 240
    // letters, is still a legal file name but makes the path far longer than the 100 characters
    // allowed to an alias.
    for (const std::string& folder :
         {std::string("two words"), std::string("quo\"te"), std::string("tab\there"), std::string(240, 'x')}) {
        const fs::path path = file(folder);
        const std::string alias = shortPath(path);
        ASSERT_FALSE(alias.empty()) << folder;
        EXPECT_EQ(alias.find_first_of(" \"\t"), std::string::npos) << alias;
        EXPECT_TRUE(alias.ends_with(".mid")) << alias;
        EXPECT_LT(alias.size(), 100u) << alias;
        EXPECT_TRUE(sameFile(alias, path)) << folder;
        EXPECT_EQ(shortPath(path), alias) << folder;
    }
    // Two files in one folder must not share an alias.
    EXPECT_NE(shortPath(file("two words")), shortPath(file("two words", "other.mid")));
}

TEST_F(ShortPath, MissingPathWritesNothing)
{
    std::array<char, 8> buffer;
    // The filler shows up any write, even a lone terminating null.
    buffer.fill('x');
    EXPECT_EQ(GetShortPathNameA((root_ / "missing.mid").c_str(), buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(GetShortPathNameA("", buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(GetShortPathNameA(nullptr, buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), "xxxxxxxx");
}

TEST_F(ShortPath, TooSmallBufferWritesNothingAndTellsTheLengthNeeded)
{
    const fs::path path = file("plain");
    std::array<char, 8> buffer;
    buffer.fill('x');
    // A plain path that does not fit is aliased; an alias that does not fit
    // is not written.
    const uint32_t needed = GetShortPathNameA(path.c_str(), buffer.data(), 4);
    EXPECT_GT(needed, 4u);
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), "xxxxxxxx");
    std::array<char, 256> big{};
    // The length asked for counts the terminating null and the returned length does not, hence
    // `written` below `needed`.
    const uint32_t written = GetShortPathNameA(path.c_str(), big.data(), needed);
    EXPECT_GT(written, 0u);
    EXPECT_LT(written, needed);
    EXPECT_TRUE(sameFile(big.data(), path));
}

}  // namespace
