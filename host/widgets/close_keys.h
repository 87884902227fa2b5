// SPDX-License-Identifier: MIT
#pragma once
// Ctrl+W and Ctrl+Q close a window as its close button does.

class QWidget;

namespace host {

void addCloseKeys(QWidget* window);

}  // namespace host
