// SPDX-License-Identifier: MIT
// The host's file services with names as the system holds them: bytes that
// need not be text. The names are written in UTF-8, so the tests expect a
// locale whose code page is UTF-8: any UTF-8 locale, or the C locale, which
// the code page takes as UTF-8.
#include "host/services.h"
#include "tests/support/private_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(FileServices, ProgramDirectoryIsTheFolderOfTheExecutable)
{
    const std::u16string folder = host::programDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_NE(folder.back(), u'/');
    EXPECT_EQ(fs::path(folder), fs::read_symlink("/proc/self/exe").parent_path());
}

class OrdinaryFile : public ::testing::Test {
protected:
    // The folder's name as text; it is plain ASCII.
    std::u16string text(const std::u16string& name) const
    {
        const std::string bytes = folder_.path().string();
        return std::u16string(bytes.begin(), bytes.end()) + u"/" + name;
    }

    const test_support::PrivateFolder folder_;
};

TEST_F(OrdinaryFile, TellsFilesFromAnythingElseWhateverTheirNames)
{
    std::ofstream(folder_ / "\xFF\xFEname") << "x";
    std::ofstream(folder_ / "\xE9\x9F\xB3") << "x";  // 音
    std::ofstream(folder_ / "x") << "x";
    fs::create_directory(folder_ / "folder");
    ::mkfifo((folder_ / "fifo").c_str(), 0600);
    fs::create_symlink("x", folder_ / "link");
    fs::create_symlink("loop", folder_ / "loop");

    const struct {
        const char* what;
        std::u16string name;
        bool ordinary;
    } rows[] = {
        {"bytes that are no UTF-8",
         u"\xDCFF\xDCFE"
         u"name",
         true},
        {"a Japanese name", u"音", true},
        {"a symbolic link to a file", u"link", true},
        {"a folder", u"folder", false},
        {"a FIFO", u"fifo", false},
        {"a symbolic link loop", u"loop", false},
        {"a missing file", u"missing", false},
        {"a NUL, which would cut the name to that of a file", std::u16string(u"x\0y", 3), false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(host::isOrdinaryFile(text(row.name)), row.ordinary) << row.what;
    EXPECT_FALSE(host::isOrdinaryFile(u""));
}

}  // namespace
