// SPDX-License-Identifier: MIT
#include "tests/support/proc_self.h"

#include <filesystem>
#include <fstream>

namespace test_support {

namespace fs = std::filesystem;

namespace {

// The value in kilobytes of the line "<field>:" of /proc/self/status.
long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    const std::string label = field + ":";
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(label))
            return std::stol(line.substr(label.size()));
    return -1;
}

int entries(const fs::path& folder)
{
    int count = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

}  // namespace

long residentKb() { return statusKb("VmRSS"); }

long virtualPeakKb() { return statusKb("VmPeak"); }

int threadCount() { return entries("/proc/self/task"); }

std::string threadNames()
{
    std::string names;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

int descriptorCount() { return entries("/proc/self/fd"); }

}  // namespace test_support
