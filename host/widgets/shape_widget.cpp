// SPDX-License-Identifier: MIT
#include "shape_widget.h"

#include <QPainter>

namespace host {

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    // A frame one pixel wide along the edges, as four fills: a stroke of a
    // pen wider than a device pixel goes through Qt's general outline path.
    QPainter painter(this);
    const int w = width(), h = height();
    for (const QRect& edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        painter.fillRect(edge, Qt::black);
}

}  // namespace host
