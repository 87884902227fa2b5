// SPDX-License-Identifier: MIT
#pragma once
// Draws an unfilled rectangle along its own edges in the default line colour.

#include <QWidget>

namespace host {

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace host
