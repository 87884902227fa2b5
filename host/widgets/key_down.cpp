// SPDX-License-Identifier: MIT
#include "key_down.h"

#include "host/key_codes.h"

#include <QKeyEvent>
#include <QWidget>

namespace host {

namespace {

// The code of `key`; 0 for a key without one.
int codeOf(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return keys::PageUp;
    case Qt::Key_PageDown:
        return keys::PageDown;
    case Qt::Key_End:
        return keys::End;
    case Qt::Key_Home:
        return keys::Home;
    case Qt::Key_Left:
        return keys::Left;
    case Qt::Key_Up:
        return keys::Up;
    case Qt::Key_Right:
        return keys::Right;
    case Qt::Key_Down:
        return keys::Down;
    default:
        return 0;
    }
}

// The bits add up: Ctrl with Shift gives 2 | 1 = 3, and no modifier gives 0.
int shiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
        (modifiers & Qt::AltModifier ? 4 : 0);
}

// The filter is a child of the widget it watches, so it lives exactly as long as the widget and
// can recognise it by parent().
class KeyFilter : public QObject {
public:
    KeyFilter(QWidget* widget, std::function<void(int, int)> listener) : QObject(widget), listener_(std::move(listener))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Auto-repeat arrives as further KeyPress events and is reported too; releases pass
        // through to the widget.
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = codeOf(key->key());
        if (code == 0)
            return false;
        listener_(code, shiftOf(key->modifiers()));
        // True ends the event here, so the widget does not also act on a key the listener was
        // given.
        return true;
    }

private:
    std::function<void(int, int)> listener_;
};

}  // namespace

void listenToKeys(QWidget* widget, std::function<void(int code, int shift)> listener)
{
    // The widget owns the filter. After a second call for one widget, the newer filter runs first
    // and keeps the listed keys from the older one.
    new KeyFilter(widget, std::move(listener));
}

}  // namespace host
