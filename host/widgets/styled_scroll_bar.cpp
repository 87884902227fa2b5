// SPDX-License-Identifier: MIT
#include "styled_scroll_bar.h"

#include "scroll_bar_style.h"

#include <QPaintEvent>

namespace host {

StyledScrollBar::StyledScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    setStyle(ScrollBarStyle::instance());
}

void StyledScrollBar::sliderChange(SliderChange change)
{
    if (change != SliderValueChange) {
        QScrollBar::sliderChange(change);
        return;
    }
    // Everything but the value stays as the last paint drew it.
    QStyleOptionSlider now = painted_;
    now.sliderValue = value();
    now.sliderPosition = sliderPosition();
    update(pictures_.changed(painted_, now));
}

void StyledScrollBar::paintEvent(QPaintEvent* event)
{
    exposed_ = event->region();
    QScrollBar::paintEvent(event);
    exposed_ = QRegion();
}

void StyledScrollBar::paintFromPictures(const QStyle& style, const QStyleOptionSlider& bar, QPainter* painter) const
{
    // Outside a paint of its own (the bar drawn into something else), the
    // whole bar.
    const QRegion exposed = exposed_.isEmpty() ? QRegion(bar.rect) : exposed_;
    pictures_.paint(style, bar, this, painter, exposed);
    painted_ = bar;
}

}  // namespace host
