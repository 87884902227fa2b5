// SPDX-License-Identifier: MIT
#include "tests/support/proc_self.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

namespace test_support {

namespace fs = std::filesystem;

namespace {

// The value in kilobytes of the line "<field>:" of /proc/self/status.
long statusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    // The colon keeps a field from matching a longer name that begins with it.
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

std::vector<std::string> threadNameList()
{
    std::vector<std::string> names;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::string name;
        // getline drops the newline that ends "comm", so names compare exactly. A thread that ends
        // before its file is read leaves an empty name, still listed.
        std::getline(std::ifstream(task.path() / "comm"), name);
        names.push_back(name);
    }
    return names;
}

}  // namespace

long residentKb() { return statusKb("VmRSS"); }

long virtualPeakKb() { return statusKb("VmPeak"); }

int ownThreadCount()
{
    const std::vector<std::string> names = threadNameList();
    // The pooled name has 15 characters, the most Linux keeps of a thread's name, so it arrives
    // whole.
    return int(
        std::count_if(names.begin(), names.end(), [](const std::string& name) { return name != "Thread (pooled)"; }));
}

std::string threadNames()
{
    std::string joined;
    // The separator goes before every name but the first: "a", "b" gives "a, b".
    for (const std::string& name : threadNameList())
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

int descriptorCount() { return entries("/proc/self/fd"); }

}  // namespace test_support
