// SPDX-License-Identifier: MIT
#include "platform/msimg32/fill_team.h"

#include <sched.h>

#include <algorithm>

namespace msimg32 {

namespace {

// Four members at most: a fill is bound by the memory's store bandwidth,
// which more threads do not widen, and the machine is shared.
constexpr unsigned largestTeam = 4;

// Counts the processors the calling thread may run on, which can be fewer than the machine has. If
// the mask cannot be read the answer is 1, which leaves the team without helpers.
unsigned usableProcessors()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return unsigned(std::max(CPU_COUNT(&set), 1));
}

}  // namespace

FillTeam& FillTeam::shared()
{
    // With 8 usable processors this starts min(8, 4) - 1 = 3 helpers; with one it starts none and
    // the caller does all the work.
    static FillTeam team(std::min(usableProcessors(), largestTeam) - 1);
    return team;
}

FillTeam::FillTeam(unsigned helpers)
{
    for (unsigned member = 1; member <= helpers; ++member)
        helpers_.emplace_back(&FillTeam::serve, this, member);
}

FillTeam::~FillTeam()
{
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex, so a helper between testing its condition and going to sleep cannot
        // miss it.
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_)
        helper.join();
}

void FillTeam::run(int64_t count, const Share& share)
{
    std::lock_guard turn(turn_);
    {
        std::lock_guard lock(mutex_);
        share_ = &share;
        count_ = count;
        pending_ = unsigned(helpers_.size());
        ++round_;
    }
    wake_.notify_all();
    work(0);
    std::unique_lock lock(mutex_);
    // Until every helper has finished, `share` must stay alive and no new round may begin;
    // otherwise a helper could skip a round.
    done_.wait(lock, [this] { return pending_ == 0; });
    share_ = nullptr;
}

void FillTeam::serve(unsigned member)
{
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_)
            return;
        seen = round_;
        // Unlocked, so that shares run side by side; `run` leaves share_ and count_ alone while
        // pending_ is above 0.
        lock.unlock();
        work(member);
        lock.lock();
        if (--pending_ == 0)
            done_.notify_one();
    }
}

void FillTeam::work(unsigned member) const
{
    // Neighbouring shares meet exactly: 10 items over 4 members give [0, 2), [2, 5), [5, 7) and
    // [7, 10).
    const int64_t members = int64_t(helpers_.size()) + 1;
    const int64_t begin = count_ * member / members;
    const int64_t end = count_ * (member + 1) / members;
    if (begin < end)
        (*share_)(begin, end);
}

}  // namespace msimg32
