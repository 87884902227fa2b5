#pragma once
// The widgets of a picture box: a frame, and inside it the canvas that shows
// the persistent image and takes the mouse.

#include <QImage>
#include <QWidget>

namespace host {

class PictureBox;

class PictureFrame : public QWidget {
public:
    static constexpr int border = 2;  // logical pixels on each side
    explicit PictureFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Shows the persistent image of `owner` and hands it the mouse's presses,
// moves and releases.
class PictureCanvas : public QWidget {
public:
    PictureCanvas(QWidget* parent, PictureBox& owner);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    PictureBox& owner_;
};

}  // namespace host
