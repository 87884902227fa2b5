// SPDX-License-Identifier: MIT
#pragma once
// A push button that Enter and Return press as Space does, when it has the
// focus. Buttons are never a window's default button, so without this Enter
// would do nothing.

#include <QPushButton>

namespace host {

class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace host
