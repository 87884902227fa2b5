// SPDX-License-Identifier: MIT
#pragma once
// The keys that move a scroll bar, taken from the toolkit's own handling:
// its steps in either direction follow the bar's ends as they are drawn,
// whatever the sign of its range.

#include <functional>

class QWidget;

namespace host {

enum class BarKey {
    StepBack,  // Up, Left: one small step toward the top or left end
    StepOn,    // Down, Right
    PageBack,  // Page Up
    PageOn,    // Page Down
    Start,     // Home: the top or left end
    End,       // End: the bottom or right end
};

// Hands `listener` each such key pressed while `bar` has the focus; the bar
// itself never sees them. Other keys reach it as before.
void listenToBarKeys(QWidget* bar, std::function<void(BarKey)> listener);

}  // namespace host
