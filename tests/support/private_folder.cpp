// SPDX-License-Identifier: MIT
#include "tests/support/private_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace test_support {

namespace fs = std::filesystem;

PrivateFolder::PrivateFolder()
{
    // mkdtemp overwrites the six X's in place, so they must end a writable string; afterwards
    // `pattern` holds the folder's real name.
    std::string pattern = (fs::temp_directory_path() / ("mado-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a private folder like " + pattern);
    // Resolves links in the temporary folder's own path, which needs the folder to exist already.
    path_ = fs::canonical(pattern);
}

PrivateFolder::~PrivateFolder()
{
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void PrivateFolder::empty() const
{
    for (const fs::directory_entry& entry : fs::directory_iterator(path_))
        fs::remove_all(entry.path());
}

fs::path PrivateFolder::makeRuntimeFolder() const
{
    const fs::path runtime = path_ / "runtime";
    fs::create_directories(runtime);
    // create_directories leaves the mode to the umask, so it is narrowed here.
    fs::permissions(runtime, fs::perms::owner_all);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    return runtime;
}

}  // namespace test_support
