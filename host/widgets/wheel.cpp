// SPDX-License-Identifier: MIT
#include "wheel.h"

#include <QEvent>
#include <QWheelEvent>
#include <QWidget>

namespace host {

namespace {

class WheelFilter : public QObject {
public:
    // The widget is the filter's QObject parent and deletes it with itself, which is why
    // listenToWheel keeps no pointer.
    WheelFilter(QWidget* widget, WheelListener listener) : QObject(widget), listener_(std::move(listener))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::Wheel)
            return false;
        const auto* wheel = static_cast<QWheelEvent*>(event);
        int vertical = wheel->angleDelta().y();
        int horizontal = wheel->angleDelta().x();
        // A turn of (120, 0) with Shift becomes (0, 120); a nonzero horizontal part, as when the
        // platform has already swapped the axes, stays as it came.
        if ((wheel->modifiers() & Qt::ShiftModifier) && horizontal == 0)
            std::swap(vertical, horizontal);
        event->accept();
        listener_(vertical, horizontal);
        return true;
    }

private:
    WheelListener listener_;
};

}  // namespace

void listenToWheel(QWidget* widget, WheelListener listener) { new WheelFilter(widget, std::move(listener)); }

}  // namespace host
