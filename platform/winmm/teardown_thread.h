// SPDX-License-Identifier: MIT
#pragma once
// Work that may block for as long as something outside the process pleases,
// done on a thread of the service's own so that no command waits for it:
// deleting an audio driver waits for the driver's thread, and that thread
// may be blocked on a sound server that is slow, stopped or hung.
//
// One thread does the work in the order it was handed over. When the
// process ends, it is given a bounded time to finish; work that is still
// blocked then does not hold up the end of the process.

#include <chrono>
#include <functional>

namespace winmm {

// Runs `work` on the teardown thread, or right here when no thread can be
// had (out of memory or threads), since then nothing else can run it, and
// waits for it at most `patience`: work that ends at once has ended when
// this returns, and work that blocks goes on behind.
void tearDown(const std::function<void()>& work, std::chrono::milliseconds patience) noexcept;

}  // namespace winmm
