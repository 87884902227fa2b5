// SPDX-License-Identifier: MIT
#include "flat_scroll_bar.h"

#include "flat_scroll_bar_style.h"

#include <QPaintEvent>
#include <QStyleOptionSlider>

namespace host {

FlatScrollBar::FlatScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setStyle(FlatScrollBarStyle::instance());
}

QRect FlatScrollBar::thumb() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

void FlatScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange) {
        QScrollBar::sliderChange(change);
        return;
    }
    // The thumb's length depends on the range and the page step, not on the
    // value: it slides, and inside both places its face and its outline along
    // the bar stay as they were.
    const QRect before = paintedThumb_, after = thumb();
    update(QRegion(before).xored(after) + ends(before) + ends(after));
}

QRegion FlatScrollBar::ends(const QRect& thumb) const
{
    constexpr int edge = 3;  // the outline and the lit inner line, with a pixel to spare
    if (orientation() == Qt::Horizontal)
        return QRegion(thumb.left(), thumb.top(), edge, thumb.height()) +
               QRegion(thumb.right() - edge + 1, thumb.top(), edge, thumb.height());
    return QRegion(thumb.left(), thumb.top(), thumb.width(), edge) +
           QRegion(thumb.left(), thumb.bottom() - edge + 1, thumb.width(), edge);
}

void FlatScrollBar::paintEvent(QPaintEvent* event)
{
    paintedThumb_ = thumb();
    exposed_ = event->region();
    QScrollBar::paintEvent(event);
    exposed_ = QRegion();
}

}  // namespace host
