// SPDX-License-Identifier: MIT
#pragma once
// The widgets of a picture box: a frame, and inside it the canvas that shows
// the persistent image and takes the mouse.

#include <QImage>
#include <QWidget>

#include <vector>

namespace host {

class PictureBox;

// While the frame has the keyboard focus (a picture in the tab order takes
// it), the inner line of the frame takes the highlight colour.
class PictureFrame : public QWidget {
public:
    static constexpr int border = 2;  // logical pixels on each side
    explicit PictureFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Shows the persistent image of `owner` and hands it the mouse's presses,
// moves and releases. The canvas also keeps a record of the texts printed
// into the image and where, for screen readers: clearing the image clears it.
class PictureCanvas : public QWidget {
public:
    struct PrintedText {
        QString text;
        QRectF box;  // logical pixels from the inner corner
    };

    PictureCanvas(QWidget* parent, PictureBox& owner);

    void recordText(const QString& text, const QRectF& box);
    void clearTexts();
    const std::vector<PrintedText>& printedTexts() const { return printed_; }
    // Changes with every change of the record; never 0.
    unsigned textsVersion() const { return textsVersion_; }

    // Something was drawn into the image inside `area` (logical pixels;
    // null: anywhere).
    void drew(const QRect& area = QRect());
    // The image was filled with its back colour: only where something was
    // drawn since the last fill does it change.
    void cleared();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureBox& owner_;
    std::vector<PrintedText> printed_;
    // A run of drawing calls asks Qt for one repaint, not one per call.
    void changed(const QRect& area);

    QRect inked_;      // where the image may differ from its back colour
    QRect requested_;  // what the next paint is already asked to cover
    unsigned textsVersion_ = 1;
};

}  // namespace host
