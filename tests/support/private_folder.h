// SPDX-License-Identifier: MIT
#pragma once
// A test's own folder: made empty under the system's temporary folder when
// the object is made, and removed with everything in it when it goes. Its
// name, mado-<process id>-<random part>, is new for every folder made, so
// that tests run side by side, or one after another in one process, never
// share one; it is short, for tests that bound the length of the paths
// made inside it. Only the owner may enter it, and its path holds no
// symbolic link.

#include <filesystem>

namespace test_support {

class PrivateFolder {
public:
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

    // Removes everything in the folder; the folder stays.
    void empty() const;

    // Makes the subfolder "runtime", open to the owner alone, and points
    // XDG_RUNTIME_DIR at it; returns its path.
    std::filesystem::path makeRuntimeFolder() const;

private:
    std::filesystem::path path_;
};

}  // namespace test_support
