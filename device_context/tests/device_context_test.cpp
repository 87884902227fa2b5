// SPDX-License-Identifier: MIT
// The table of drawing contexts, used from several threads at once: the
// runtime registers pictures on its thread while a service draws from
// another.
#include "device_context/device_context.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

// Several threads at once register one-pixel images in the process-wide table, draw through each
// handle and unregister every second one, each noting its handles in its own list. After the joins
// the main thread checks that the handles are distinct and the kept ones still name an image.
class CountedImage final : public device_context::Image {
public:
    device_context::Surface surface() override { return {&pixel_, 1, 1, 1}; }
    void changed() override {}

private:
    uint32_t pixel_ = 0;
};

TEST(DeviceContext, ThreadsRegisteringAtOnceGetDistinctHandlesThatAllNameTheirImages)
{
    constexpr int threads = 4, perThread = 2000;
    std::vector<std::vector<int32_t>> handles(threads);
    // Sized before the threads start: the table keeps pointers to these images, and growth would
    // move them.
    std::vector<CountedImage> images(threads * perThread);
    std::vector<std::thread> workers;
    workers.reserve(threads);
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i) {
                // Thread 1 at i = 5 takes image 2005, so no two threads share one.
                CountedImage& image = images[size_t(t) * perThread + size_t(i)];
                const int32_t hdc = device_context::registerImage(image);
                handles[size_t(t)].push_back(hdc);
                const std::optional<device_context::Surface> surface = device_context::beginDrawing(hdc);
                // Handles start at 0x1000, so a 0 in the list can mark a failed look-up.
                if (!surface || surface->pixels != image.surface().pixels)
                    handles[size_t(t)].push_back(0);
                device_context::endDrawing(hdc);
                // Odd turns erase while other threads insert; even ones stay for the last loop.
                if (i % 2)
                    device_context::unregisterImage(hdc);
            }
        });
    for (std::thread& worker : workers)
        worker.join();
    std::set<int32_t> distinct;
    for (const auto& own : handles)
        distinct.insert(own.begin(), own.end());
    EXPECT_EQ(distinct.count(0), 0u) << "a handle did not name its image";
    // Unregistered handles count too, 4 * 2000 = 8000, as no number is reused.
    EXPECT_EQ(distinct.size(), size_t(threads * perThread)) << "a handle was given twice";
    for (int t = 0; t < threads; ++t)
        for (int i = 0; i < perThread; i += 2)
            EXPECT_TRUE(device_context::beginDrawing(handles[size_t(t)][size_t(i)])) << "a registered image was lost";
}

}  // namespace
