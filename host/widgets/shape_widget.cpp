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
    QPainter painter(this);
    QPen pen(Qt::black);
    pen.setWidthF(1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

}  // namespace host
