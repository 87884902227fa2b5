// SPDX-License-Identifier: MIT
#pragma once
// A scroll bar drawn by the application's style, hover and press included,
// from pictures of it that the style drew once for its look
// (ScrollBarPictures). A new value moves the thumb along the bar; only what
// that changes is repainted, the stretch of the track the thumb leaves or
// covers and those ends of the thumb that differ along it, not the whole
// bar: on a large window the thumb itself is most of the bar.

#include "scroll_bar_pictures.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace host {

class StyledScrollBar : public QScrollBar {
public:
    StyledScrollBar(Qt::Orientation orientation, QWidget* parent);

    // Draws the bar as `style` draws `bar`, over what the paint under way
    // covers; ScrollBarStyle's drawing of this bar.
    void paintFromPictures(const QStyle& style, const QStyleOptionSlider& bar, QPainter* painter) const;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    mutable ScrollBarPictures pictures_;
    mutable QStyleOptionSlider painted_;  // the bar as the last paint drew it
    QRegion exposed_;                     // what the paint under way covers
};

}  // namespace host
