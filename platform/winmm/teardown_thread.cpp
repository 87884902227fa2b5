// SPDX-License-Identifier: MIT
#include "teardown_thread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace winmm {

namespace {

using namespace std::chrono_literals;

// How long the end of the process waits for work in hand. A sound server
// that answers lets a stream go within about two seconds (1.7 s measured on
// a null sink); one that takes longer is stopped or hung, and may never
// answer.
constexpr auto maxWaitAtExit = 3s;

// What the thread shares with those who hand it work. It is held by the
// thread too, so that a thread left blocked at the end of the process still
// has it while the process's static objects go.
struct Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> work;
    bool busy = false;  // a piece of work is running
    bool ending = false;
};

void serve(const std::shared_ptr<Queue>& queue)
{
    std::unique_lock lock(queue->mutex);
    while (true) {
        queue->changed.wait(lock, [&] { return !queue->work.empty() || queue->ending; });
        if (queue->work.empty())
            return;
        std::function<void()> work = std::move(queue->work.front());
        queue->work.pop_front();
        queue->busy = true;
        lock.unlock();
        work();
        work = nullptr;  // what it held goes too, before the work counts as done
        lock.lock();
        queue->busy = false;
        queue->changed.notify_all();
    }
}

class TeardownThread {
public:
    TeardownThread() = default;
    TeardownThread(const TeardownThread&) = delete;
    TeardownThread& operator=(const TeardownThread&) = delete;

    // The thread is joined when its work is done in time. One still blocked
    // is detached rather than waited for: a stopped sound server can keep
    // it for ever, and the end of the process ends it anyway, together with
    // the connection it waits on.
    ~TeardownThread()
    {
        std::unique_lock lock(queue_->mutex);
        queue_->ending = true;
        queue_->changed.notify_all();
        const bool done =
            queue_->changed.wait_for(lock, maxWaitAtExit, [this] { return queue_->work.empty() && !queue_->busy; });
        lock.unlock();
        if (!thread_.joinable())
            return;
        if (done)
            thread_.join();
        else
            thread_.detach();
    }

    // Takes `work` and returns true, or leaves it and returns false once the
    // process is ending. Throws what starting the thread or queueing throws,
    // and leaves `work` then too.
    bool take(std::function<void()>& work)
    {
        std::lock_guard lock(queue_->mutex);
        if (queue_->ending)
            return false;
        if (!thread_.joinable())
            thread_ = std::thread(serve, queue_);
        queue_->work.push_back(std::move(work));
        queue_->changed.notify_all();
        return true;
    }

private:
    const std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::thread thread_;
};

// At namespace scope, so that it is made when the library loads and goes
// only after every device: the service's devices live in an object made at
// the first command, which goes first at the end of the process, and its
// devices hand their drivers over as they close.
TeardownThread teardowns;

}  // namespace

void tearDown(const std::function<void()>& work, std::chrono::milliseconds patience) noexcept
{
    std::function<void()> told;
    std::future<void> ended;
    try {
        auto ending = std::make_shared<std::promise<void>>();
        ended = ending->get_future();
        told = [work, ending] {
            work();
            ending->set_value();
        };
        if (teardowns.take(told)) {
            ended.wait_for(patience);
            return;
        }
    } catch (...) {}
    work();
}

}  // namespace winmm
