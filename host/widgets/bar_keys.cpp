// SPDX-License-Identifier: MIT
#include "bar_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

#include <optional>

namespace host {

namespace {

// Turns key presses on a bar into movement commands for a listener. A filter installed on the
// widget sees each event first, translates the key and consumes it on a match, while other events
// go on to the bar.
std::optional<BarKey> barKeyOf(const QKeyEvent& key)
{
    // Keypad arrows carry their own modifier, so it is ignored. Shift, Ctrl or Alt leaves the key
    // to others.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return BarKey::StepBack;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return BarKey::StepOn;
    case Qt::Key_PageUp:
        return BarKey::PageBack;
    case Qt::Key_PageDown:
        return BarKey::PageOn;
    case Qt::Key_Home:
        return BarKey::Start;
    case Qt::Key_End:
        return BarKey::End;
    default:
        return std::nullopt;
    }
}

class BarKeyFilter : public QObject {
public:
    BarKeyFilter(QWidget* bar, std::function<void(BarKey)> listener) : QObject(bar), listener_(std::move(listener))
    {
        bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::KeyPress)
            return false;
        const std::optional<BarKey> key = barKeyOf(*static_cast<QKeyEvent*>(event));
        if (!key)
            return false;
        listener_(*key);
        // Stops the press here, so the bar does not also act on it.
        return true;
    }

private:
    std::function<void(BarKey)> listener_;
};

}  // namespace

// The bar is the filter's parent and deletes it, so the listener must stay callable as long as the
// bar lives.
void listenToBarKeys(QWidget* bar, std::function<void(BarKey)> listener) { new BarKeyFilter(bar, std::move(listener)); }

}  // namespace host
