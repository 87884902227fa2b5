// SPDX-License-Identifier: MIT
#pragma once
// A small team of threads, kept for the life of the process, that shares out
// large fills. The first call starts the threads; they end, joined, when the
// process (or the library) is torn down.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace msimg32 {

class FillTeam {
public:
    // Work on [begin, end) of a range of items.
    using Share = std::function<void(int64_t begin, int64_t end)>;

    static FillTeam& shared();

    // Splits [0, count) into one share per member, the calling thread
    // included, and returns when every share is done. Calls from several
    // threads take their turns.
    void run(int64_t count, const Share& share);

    FillTeam(const FillTeam&) = delete;
    FillTeam& operator=(const FillTeam&) = delete;
    ~FillTeam();

private:
    explicit FillTeam(unsigned helpers);
    void serve(unsigned member);
    void work(unsigned member) const;

    std::mutex turn_;  // one run at a time
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const Share* share_ = nullptr;
    int64_t count_ = 0;
    uint64_t round_ = 0;
    unsigned pending_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace msimg32
