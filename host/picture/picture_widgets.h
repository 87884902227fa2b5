// SPDX-License-Identifier: MIT
#pragma once
// The widgets of a picture box: a frame, and inside it the canvas that shows
// the persistent image and takes the mouse.
//
// Both widgets cover only what shows of the picture inside its container: a
// picture larger than its container (a canvas scrolled in a window) moves
// by moving what the widgets show, not the widgets. Outside what was drawn
// into it the image is all back colour, so such a move repaints only what
// was drawn, where it was and where it comes to be, and the frame's edges.

#include <QImage>
#include <QRegion>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace host {

// While the frame has the keyboard focus (a picture in the tab order takes
// it), the inner line of the frame takes the highlight colour.
class PictureFrame : public QWidget {
public:
    static constexpr int border = 2;  // logical pixels on each side
    explicit PictureFrame(QWidget* parent);

    // The whole frame, in this widget's coordinates; the widget shows the
    // part of it that lies inside the widget.
    void setWhole(const QRect& whole);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QRegion edges() const;

    QRect whole_;
};

// Shows a picture's persistent image and hands the picture the mouse's
// presses, moves and releases. The canvas also keeps a record of the texts
// printed into the image and where, for screen readers: clearing the image
// clears it.
class PictureCanvas : public QWidget {
public:
    enum class Mouse { Down, Move, Up };
    // What the canvas asks of its picture.
    struct Listener {
        // The image as drawn so far: Qt's painter on an image draws at
        // once, so drawing need not end for a paint.
        std::function<const QImage&()> image;
        // A press, move or release: the buttons (1 left, 2 right, 4 middle)
        // and the Shift, Ctrl and Alt keys (1, 2, 4) held, at `at` in
        // logical pixels from the inner corner.
        std::function<void(Mouse mouse, int button, int shift, QPointF at)> mouse;
        // A press and release of the left button at `at`, in scale units.
        std::function<void(QPointF at)> click;
    };

    struct PrintedText {
        QString text;
        QRectF box;  // logical pixels from the inner corner
    };

    // A grid described for screen readers (PictureBox::describeTable), in
    // logical pixels from the inner corner.
    struct Table {
        QString name;
        QStringList headings;
        struct Cell {
            int row, column;
            QString name;
            QRectF box;       // of its text
            QPointF pressAt;  // in the picture's scale units
        };
        std::vector<Cell> cells;
    };

    PictureCanvas(QWidget* parent, Listener listener);

    // Replaces the table, or with none forgets it.
    void setTable(std::optional<Table> table);
    const std::optional<Table>& table() const { return table_; }
    // A press and release of the left button, as a user's click at `at`
    // (scale units) raises them.
    void click(QPointF at);

    void recordText(const QString& text, const QRectF& box);
    void clearTexts();
    const std::vector<PrintedText>& printedTexts() const { return printed_; }
    // Changes with every change of the record or the table; never 0.
    unsigned textsVersion() const { return textsVersion_; }

    // Shows the image from `origin` (logical pixels from the widget's
    // corner to the image's, never right of or below it) in a widget placed
    // at `geometry` in the frame; the whole inner area, of which the widget
    // shows a part, is `whole` logical pixels large.
    void setView(const QRect& geometry, QPoint origin, QSize whole);
    QPoint origin() const { return origin_; }

    // Something was drawn into the image inside `area` (logical pixels of
    // the image; null: anywhere).
    void drew(const QRect& area = QRect());
    // The image was filled with its back colour: only where something was
    // drawn since the last fill does it change.
    void cleared();
    // The image changed size or scale with what was drawn into it kept: it
    // is shown anew, and what was drawn stays where it was.
    void refitted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Listener listener_;
    QSize whole_;
    std::vector<PrintedText> printed_;
    // A run of drawing calls asks Qt for one repaint, not one per call.
    void changed(const QRect& area);

    // Where the image may differ from its back colour: the areas drawn in
    // since the last fill (at most `inkedAreas`, else their bounds), and
    // their bounds.
    static constexpr size_t inkedAreas = 256;
    std::vector<QRect> inked_;
    QRect inkedBounds_;
    QRect requested_;  // what the next paint is already asked to cover, in the widget
    QPoint origin_;
    // The drawn areas as one region of the image, made when first needed.
    mutable std::optional<QRegion> inkedImage_;
    // Where the image may differ from its back colour, in the widget.
    QRegion inkedRegion() const;
    unsigned textsVersion_ = 1;
    std::optional<Table> table_;
    void textsChanged();
};

// Calls `resized` each time `watched` changes size, for as long as both live.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QWidget* watched, std::function<void()> resized);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> resized_;
};

}  // namespace host
