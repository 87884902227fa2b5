// SPDX-License-Identifier: MIT
#pragma once
// A scroll bar drawn by FlatScrollBarStyle. A new value changes only where
// the thumb was and where it comes to be, and only that is repainted: a bar
// along a tall window repaints a few rows, not its whole length.

#include <QScrollBar>

namespace host {

class FlatScrollBar : public QScrollBar {
public:
    FlatScrollBar(Qt::Orientation orientation, QWidget* parent);

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect thumb() const;

    QRect paintedThumb_;  // where the last paint put the thumb
};

}  // namespace host
