// SPDX-License-Identifier: MIT
#include "host/loader/function.h"

#include "host/loader/resolve.h"
#include "host/runtime_error.h"

#include <gtest/gtest.h>

#include <link.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Checks how a declared library name becomes a file path, and how a loader::Function behaves from
// its first call on when the library or the function is there and when it is not. The path test
// asks loader::libraryFile directly, while the others call through Function objects and so pass
// through loading and lookup. Failures are told apart by run-time error number, 48 for the library
// and 453 for the function, and by the names in the error's text.
TEST(LibraryFile, DeclaredNamesStandForSharedLibrariesInTheLibraryFolder)
{
    // Both folders are made canonical before they are compared: libraryFile tidies its path only
    // lexically, so a symbolic link on the way would make equal folders look different.
    const std::filesystem::path folder = std::filesystem::canonical(MADO_TEST_LIBRARY_FOLDER);
    const struct {
        const char* declared;
        const char* file;
    } rows[] = {
        {"winmm.dll", "libwinmm.so"},
        {"kernel32", "libkernel32.so"},
        {"MSIMG32.DLL", "libmsimg32.so"},
        {"Kernel32", "libkernel32.so"},
    };
    // "MSIMG32.DLL" is lowered first and then loses ".dll", which gives "msimg32"; "Kernel32" has
    // no suffix to lose.
    for (const auto& row : rows) {
        const std::filesystem::path file = loader::libraryFile(row.declared);
        EXPECT_EQ(file.filename(), row.file) << row.declared;
        EXPECT_EQ(std::filesystem::canonical(file.parent_path()), folder) << row.declared;
    }
}

TEST(Function, CallsTheFunctionFoundByName)
{
    loader::Function<int(int)> answer{"loader_probe.dll", "probe_answer"};
    EXPECT_EQ(answer(0), 42);
    // A second argument shows that the question reaches the library: 1 + 42 is 43.
    EXPECT_EQ(answer(1), 43);
}

// The names the dynamic loader knows the loaded objects by, which
// debuggers read and "$ORIGIN" in a library is taken from.
std::vector<std::string> loadedNames()
{
    std::vector<std::string> names;
    // The lambda captures nothing, as the C interface takes a plain function pointer; the vector
    // travels through the untyped argument instead.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            // Zero goes on to the next object; another value would end the walk.
            return 0;
        },
        &names);
    return names;
}

TEST(Function, TheLibraryIsKnownByItsPath)
{
    loader::Function<int(int)> answer{"loader_probe.dll", "probe_answer"};
    // The call comes first because it is what loads the library into the list read next.
    ASSERT_EQ(answer(0), 42);
    const std::vector<std::string> names = loadedNames();
    EXPECT_NE(std::find(names.begin(), names.end(), loader::libraryFile("loader_probe").string()), names.end());
    for (const std::string& name : names)
        EXPECT_FALSE(name.starts_with("/proc/")) << name;
}

TEST(Function, MissingFunctionFailsAtItsFirstCallNotAtItsDeclaration)
{
    loader::Function<int(int)> answer{"loader_probe", "probe_answer"};
    loader::Function<int(int)> missing{"loader_probe", "probe_missing"};
    // A working call into the same library first shows that it loads, so the error below concerns
    // the function alone.
    EXPECT_EQ(answer(0), 42);
    try {
        missing(0);
        FAIL() << "the call did not fail";
    } catch (const host::RuntimeError& error) {
        EXPECT_EQ(error.number(), 453);
        EXPECT_NE(error.text().find(u"probe_missing"), std::u16string::npos);
        EXPECT_NE(error.text().find(u"loader_probe"), std::u16string::npos);
    }
    // A failed lookup leaves the loaded library usable.
    EXPECT_EQ(answer(2), 44);
}

TEST(Function, MissingLibraryFailsAtEachCall)
{
    loader::Function<int(int)> absent{"no_such_library.dll", "probe_answer"};
    // Only successful loads are cached, so the second call searches again and must raise the same
    // error.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            absent(0);
            FAIL() << "the call did not fail";
        } catch (const host::RuntimeError& error) {
            EXPECT_EQ(error.number(), 48);
            // The text holds the name as declared, suffix included, not the file name made from
            // it.
            EXPECT_NE(error.text().find(u"no_such_library.dll"), std::u16string::npos);
        }
    }
}

}  // namespace
