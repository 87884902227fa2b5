// SPDX-License-Identifier: MIT
#pragma once
// Mouse-wheel turns, taken from a widget's own handling and handed to the
// host.
//
// Turns come in eighths of a degree (120 a notch), positive toward the top
// and toward the left. A vertical turn with Shift held counts as horizontal.

#include <functional>

class QWidget;

namespace host {

using WheelListener = std::function<void(int vertical, int horizontal)>;

// Hands `listener` every wheel turn that reaches `widget`: those over it,
// and those over a child that leaves them unused. The widget itself never
// sees them.
void listenToWheel(QWidget* widget, WheelListener listener);

}  // namespace host
