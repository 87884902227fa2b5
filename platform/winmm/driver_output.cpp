// SPDX-License-Identifier: MIT
#include "driver_output.h"

#include "teardown_thread.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace winmm {

namespace {

// How long closing waits for the driver to go. A driver whose sound system
// answers at once (ALSA; a sound server that is gone) goes within it, and
// leaves nothing open behind the close; one blocked on a sound server (half
// a second when the server plays along, for ever when it hangs) goes on
// behind.
constexpr std::chrono::milliseconds patience{20};

}  // namespace

// What the driver calls back: the playback until the output closes, and
// silence after. It lives as long as the driver, which may outlive the
// output on the teardown thread.
class DriverFeed : public std::enable_shared_from_this<DriverFeed> {
public:
    explicit DriverFeed(Playback& playback) : playback_(&playback) {}

    static int renderPeriod(void* feed, int frames, int, float*[], int channels, float* out[]);

    // From now on the callback renders silence and no call reaches the
    // playback; one under way has ended when this returns.
    void cutOff()
    {
        std::lock_guard lock(mutex_);
        playback_ = nullptr;
    }

    // The driver's thread has ended while the output was open.
    void lose()
    {
        std::lock_guard lock(mutex_);
        lost_ = true;
        if (playback_)
            playback_->stop();
    }

    bool lost() const { return lost_; }

private:
    void render(float* left, float* right, size_t frames)
    {
        std::lock_guard lock(mutex_);
        if (playback_) {
            playback_->render(left, right, frames);
            return;
        }
        std::fill(left, left + frames, 0.0f);
        std::fill(right, right + frames, 0.0f);
    }

    std::mutex mutex_;
    Playback* playback_;
    std::atomic<bool> lost_{false};
};

namespace {

// Lives on each thread that a driver calls back from, and tells that
// thread's feed when the thread ends: every driver ends its threads when it
// is deleted, after the feed was cut off, and before that only when it gives
// up on its sound system. The feed is held, so that it is there to be told.
class ThreadWatch {
public:
    ThreadWatch() = default;
    ThreadWatch(const ThreadWatch&) = delete;
    ThreadWatch& operator=(const ThreadWatch&) = delete;
    ~ThreadWatch()
    {
        if (feed_)
            feed_->lose();
    }

    void watch(DriverFeed& feed)
    {
        if (feed_.get() != &feed)
            feed_ = feed.shared_from_this();
    }

private:
    std::shared_ptr<DriverFeed> feed_;
};

thread_local ThreadWatch threadWatch;

}  // namespace

int DriverFeed::renderPeriod(void* feed, int frames, int, float*[], int channels, float* out[])
{
    if (channels < 2)
        return FLUID_FAILED;
    DriverFeed& self = *static_cast<DriverFeed*>(feed);
    threadWatch.watch(self);
    self.render(out[0], out[1], static_cast<size_t>(frames));
    return FLUID_OK;
}

std::unique_ptr<DriverOutput> DriverOutput::open(fluid_settings_t* settings, Playback& playback)
{
    auto feed = std::make_shared<DriverFeed>(playback);
    fluid_audio_driver_t* driver = new_fluid_audio_driver2(settings, DriverFeed::renderPeriod, feed.get());
    if (!driver)
        return nullptr;
    try {
        return std::unique_ptr<DriverOutput>(new DriverOutput(driver, feed));
    } catch (...) {
        feed->cutOff();
        delete_fluid_audio_driver(driver);
        throw;
    }
}

DriverOutput::DriverOutput(fluid_audio_driver_t* driver, std::shared_ptr<DriverFeed> feed)
    : driver_(driver),
      feed_(std::move(feed))
{}

DriverOutput::~DriverOutput()
{
    feed_->cutOff();
    tearDown([driver = driver_, feed = feed_] { delete_fluid_audio_driver(driver); }, patience);
}

bool DriverOutput::lost() const { return feed_->lost(); }

}  // namespace winmm
