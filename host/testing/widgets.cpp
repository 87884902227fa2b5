// SPDX-License-Identifier: MIT
#include "widgets.h"

#include "host/internal/access.h"

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace host::testing {

// Gives tests the widgets and images behind a form through internal::Access, and records which
// areas of a widget get painted.
QWidget* window(const Form& form) { return internal::Access::window(form); }
QWidget* widget(const Control& control) { return internal::Access::widget(control); }
const QImage& persistentImage(PictureBox& picture) { return internal::Access::persistentImage(picture); }

QImage shownPixels(const Form& form)
{
    // Runs the pending repaints first; otherwise the grab could catch the pixels from before them.
    QCoreApplication::processEvents();
    QWidget* top = window(form);
    // freshPixels converts to the same format, so the two images can be compared directly.
    return top->screen()->grabWindow(top->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage freshPixels(const Form& form) { return window(form)->grab().toImage().convertToFormat(QImage::Format_RGB32); }

PaintedRegion::PaintedRegion(QWidget* watched) { watched->installEventFilter(this); }

bool PaintedRegion::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        painted_ += static_cast<QPaintEvent*>(event)->region();
    // False lets the event go on to the widget, which still paints itself.
    return false;
}

}  // namespace host::testing
