// SPDX-License-Identifier: MIT
#pragma once
// Work that waits until a window is first on the screen: each task given
// here runs once, on the GUI thread, soon after the first form's first
// Paint, when its first frame has been handed to the window system.

#include <functional>

namespace host {

void afterFirstPaint(std::function<void()> task);

namespace internal {
// Called by the form at each Paint; the first call schedules the tasks.
void firstPaintDone();
}  // namespace internal

}  // namespace host
