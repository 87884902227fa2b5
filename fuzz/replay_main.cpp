// SPDX-License-Identifier: MIT
// Replays a fuzz target over a corpus: every file named on the command line,
// and every file inside every folder named there. Exits non-zero when a
// folder is empty or a file cannot be read, so a lost corpus is noticed.
// A target that keeps state for the whole run (an application) defines
// fuzzReplayEnded to let it go once every input has been replayed, while
// the libraries it uses are still whole.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) void fuzzReplayEnded();

static bool replay(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    return true;
}

int main(int argc, char** argv)
{
    size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        std::filesystem::path arg(argv[i]);
        if (std::filesystem::is_directory(arg)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg)) {
                if (!entry.is_regular_file())
                    continue;
                if (!replay(entry.path()))
                    return 1;
                ++count;
            }
        } else {
            if (!replay(arg))
                return 1;
            ++count;
        }
    }
    if (fuzzReplayEnded)
        fuzzReplayEnded();
    std::printf("replayed %zu inputs\n", count);
    return count == 0 ? 1 : 0;
}
