// SPDX-License-Identifier: MIT
#include "flat_scroll_bar.h"

#include "flat_scroll_bar_style.h"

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
    // The thumb's size depends on the range and the page step, not on the
    // value: the rest of the bar stays as it is.
    update(QRegion(paintedThumb_) + thumb());
}

void FlatScrollBar::paintEvent(QPaintEvent* event)
{
    paintedThumb_ = thumb();
    QScrollBar::paintEvent(event);
}

}  // namespace host
