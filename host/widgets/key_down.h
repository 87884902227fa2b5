// SPDX-License-Identifier: MIT
#pragma once
// The keys of key_codes.h pressed while a widget has the focus, taken from
// the toolkit's own handling and handed to the host by their codes.

#include <functional>

class QWidget;

namespace host {

// Hands `listener` the code and the Shift state (1 Shift, 2 Ctrl, 4 Alt) of
// each listed key pressed, or repeated, while `widget` has the focus; the
// widget itself never sees them. Other keys reach it as before.
void listenToKeys(QWidget* widget, std::function<void(int code, int shift)> listener);

}  // namespace host
