// SPDX-License-Identifier: MIT
#include "form_window.h"

#include <QCloseEvent>
#include <QExposeEvent>
#include <QWindow>

namespace host {

FormWindow::FormWindow(Listener listener) : listener_(std::move(listener))
{
    // The platform window exists from the start so that its exposures can
    // be watched: the widget's own paintEvent runs whenever a child changes
    // and not when the window is uncovered, so it cannot tell when the form
    // needs redrawing.
    create();
    windowHandle()->installEventFilter(this);
}

int FormWindow::outerWidth() const
{
    return frameOverride_ ? width() + frameOverride_->width() : frameGeometry().width();
}

int FormWindow::outerHeight() const
{
    return frameOverride_ ? height() + frameOverride_->height() : frameGeometry().height();
}

bool FormWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (listener_.resized)
            listener_.resized();
        sincePaint_.invalidate();
        requestPaint();
        break;
    case QEvent::WindowStateChange:
        // Minimising and restoring change the window's size as the form sees
        // it, though Qt keeps the widget's geometry.
        if (listener_.resized)
            listener_.resized();
        break;
    case QEvent::Close: {
        bool accept = true;
        if (listener_.closing)
            listener_.closing(accept);
        event->setAccepted(accept);
        return true;
    }
    default:
        break;
    }
    return QWidget::event(event);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed())
        requestPaint();
    return QWidget::eventFilter(watched, event);
}

void FormWindow::requestPaint()
{
    // Paint runs before Qt flushes the exposed window, so the first frame
    // already shows what it draws. First showing and restoring bring two
    // exposures a few milliseconds apart; they make one Paint.
    constexpr qint64 doubledExposureMs = 50;
    if (!windowHandle()->isExposed())
        return;
    if (sincePaint_.isValid() && sincePaint_.elapsed() < doubledExposureMs)
        return;
    sincePaint_.start();
    if (listener_.needsPaint)
        listener_.needsPaint();
}

}  // namespace host
