// SPDX-License-Identifier: MIT
#include "flat_scroll_bar_style.h"

#include "flat_scroll_bar.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QWidget>

namespace host {

FlatScrollBarStyle* FlatScrollBarStyle::instance()
{
    static FlatScrollBarStyle* style = [] {
        auto* s = new FlatScrollBarStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

namespace {

void drawArrow(QPainter* painter, const QRect& box, Qt::ArrowType direction, const QColor& color)
{
    // A solid triangle, its base across the middle of the box.
    const int size = std::max(2, std::min(box.width(), box.height()) / 4);
    const QPointF c = QRectF(box).center();
    QPolygonF triangle;
    switch (direction) {
    case Qt::UpArrow:
        triangle << QPointF(c.x() - size, c.y() + size / 2.0) << QPointF(c.x() + size, c.y() + size / 2.0)
                 << QPointF(c.x(), c.y() - size / 2.0);
        break;
    case Qt::DownArrow:
        triangle << QPointF(c.x() - size, c.y() - size / 2.0) << QPointF(c.x() + size, c.y() - size / 2.0)
                 << QPointF(c.x(), c.y() + size / 2.0);
        break;
    case Qt::LeftArrow:
        triangle << QPointF(c.x() + size / 2.0, c.y() - size) << QPointF(c.x() + size / 2.0, c.y() + size)
                 << QPointF(c.x() - size / 2.0, c.y());
        break;
    default:
        triangle << QPointF(c.x() - size / 2.0, c.y() - size) << QPointF(c.x() - size / 2.0, c.y() + size)
                 << QPointF(c.x() + size / 2.0, c.y());
        break;
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->drawPolygon(triangle);
    painter->setRenderHint(QPainter::Antialiasing, false);
}

// One device pixel in the painter's logical units.
double devicePixel(const QPainter* painter) { return 1.0 / painter->device()->devicePixelRatioF(); }

// A raised part: a solid face in an outline, lit along its top and left
// inner edge; the lines are one device pixel wide, so that they stay fine on
// screens of high resolution. Every line is a fill: a fill clipped to a small
// part of a long thumb costs that part, a stroke the whole outline.
void drawPart(QPainter* painter, const QRect& box, const QColor& face, const QColor& outline)
{
    if (box.isEmpty())
        return;
    const double pixel = devicePixel(painter);
    const QRectF whole(box);
    painter->fillRect(whole, outline);
    const QRectF inner = whole.adjusted(pixel, pixel, -pixel, -pixel);
    painter->fillRect(inner, face);
    const QColor lit = face.lighter(110);
    painter->fillRect(QRectF(inner.left(), inner.top(), inner.width(), pixel), lit);
    painter->fillRect(QRectF(inner.left(), inner.top(), pixel, inner.height()), lit);
}

}  // namespace

void FlatScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // Drawn once for each rectangle the paint covers, clipped to it: Qt then
    // takes its quick paths, where under a clip of many parts every line and
    // fill would pass all the rows between them.
    const auto* flat = dynamic_cast<const FlatScrollBar*>(widget);
    const QRegion exposed = flat && !flat->exposed().isEmpty() ? flat->exposed() : QRegion(bar->rect);
    for (const QRect& part : exposed) {
        painter->save();
        painter->setClipRect(part, Qt::IntersectClip);
        drawBar(*bar, painter, widget);
        painter->restore();
    }
}

void FlatScrollBarStyle::drawBar(const QStyleOptionSlider& bar, QPainter* painter, const QWidget* widget) const
{
    const QPalette& p = bar.palette;
    const bool enabled = bar.state & State_Enabled;
    const bool horizontal = bar.orientation == Qt::Horizontal;
    const QColor outline = p.color(QPalette::Window).darker(140);
    const QColor groove = p.color(QPalette::Window).darker(104);
    const QColor arrow = enabled ? p.color(QPalette::ButtonText) : p.color(QPalette::Disabled, QPalette::ButtonText);
    auto face = [&](SubControl part) {
        const bool pressed = (bar.activeSubControls & part) && (bar.state & State_Sunken);
        return pressed ? p.color(QPalette::Button).darker(115) : p.color(QPalette::Button);
    };

    painter->fillRect(bar.rect, groove);
    const double pixel = devicePixel(painter);
    const QRectF edge(bar.rect);
    painter->fillRect(horizontal ? QRectF(edge.left(), edge.top(), edge.width(), pixel)
                                 : QRectF(edge.left(), edge.top(), pixel, edge.height()),
                      outline);

    const QRect less = proxy()->subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSubLine, widget);
    const QRect more = proxy()->subControlRect(CC_ScrollBar, &bar, SC_ScrollBarAddLine, widget);
    drawPart(painter, less, face(SC_ScrollBarSubLine), outline);
    drawPart(painter, more, face(SC_ScrollBarAddLine), outline);
    drawArrow(painter, less, horizontal ? Qt::LeftArrow : Qt::UpArrow, arrow);
    drawArrow(painter, more, horizontal ? Qt::RightArrow : Qt::DownArrow, arrow);
    if (enabled && bar.maximum > bar.minimum) {
        const QRect thumb = proxy()->subControlRect(CC_ScrollBar, &bar, SC_ScrollBarSlider, widget);
        drawPart(painter, thumb, face(SC_ScrollBarSlider), outline);
    }
}

void FlatScrollBarStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

}  // namespace host
