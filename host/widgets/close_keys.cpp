// SPDX-License-Identifier: MIT
#include "close_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace host {

// Gives a window two shortcuts that go through QWidget::close, so its close event can still
// refuse. The window owns both as their parent.
void addCloseKeys(QWidget* window)
{
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::CTRL | Qt::Key_Q)}) {
        auto* shortcut = new QShortcut(keys, window);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, [window] { window->close(); });
    }
}

}  // namespace host
