// SPDX-License-Identifier: MIT
#include "push_button.h"

#include <QKeyEvent>

namespace host {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

void PushButton::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out before the test; repeats of a
    // held key go to the base class instead of clicking again.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat()) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace host
