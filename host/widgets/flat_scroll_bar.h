// SPDX-License-Identifier: MIT
#pragma once
// A scroll bar drawn by FlatScrollBarStyle. A new value moves the thumb
// along the bar; only what that changes is repainted, the stretch of the
// groove it leaves or covers and its ends, not the whole bar: on a large
// window the thumb itself is most of the bar.

#include <QScrollBar>

namespace host {

class FlatScrollBar : public QScrollBar {
public:
    FlatScrollBar(Qt::Orientation orientation, QWidget* parent);

    // What the paint under way covers; empty outside a paint.
    const QRegion& exposed() const { return exposed_; }

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect thumb() const;
    // The thumb's ends across the bar, where its outline runs: what a move
    // changes besides the stretch between the two places.
    QRegion ends(const QRect& thumb) const;

    QRect paintedThumb_;  // where the last paint put the thumb
    QRegion exposed_;
};

}  // namespace host
