// SPDX-License-Identifier: MIT
#pragma once
// A picture box: a framed drawing area with a persistent image.
//
// Drawing (Print, Line, Cls) goes to the persistent image, which the host
// shows and repaints by itself; the picture's owner never has to redraw it.
// Inner coordinates run from the top left corner inside the frame, in twips
// (ScaleMode 1) or in the device pixels of the image (ScaleMode 3). The box
// raises MouseDown, MouseMove and MouseUp; after a MouseDown, moves and the
// release come to this picture also when the pointer is outside it. While it
// has the focus it raises KeyDown for the keys of key_codes.h.

#include "color.h"
#include "control.h"
#include "layout.h"
#include "text.h"

#include <memory>
#include <unordered_map>
#include <vector>

class QImage;
class QPainter;
class QStaticText;

namespace host {

class PictureCanvas;
class ResizeWatch;
namespace internal {
class TextImages;
}

class PictureBox : public Control, public Container {
public:
    PictureBox(const ControlRow& row, const Container& container);
    ~PictureBox() override;  // defined where QPainter and QStaticText are complete

    Color BackColor() const { return backColor_; }
    // Also clears the image to the new colour.
    void setBackColor(Color color);
    Color ForeColor() const { return foreColor_; }
    void setForeColor(Color color) { foreColor_ = color; }

    bool AutoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // 1: twips, 3: pixels.
    Int16 ScaleMode() const { return scaleMode_; }
    void setScaleMode(Int16 mode);
    float ScaleWidth() const;
    float ScaleHeight() const;

    float CurrentX() const { return currentX_; }
    float CurrentY() const { return currentY_; }
    void setCurrentX(float x) { currentX_ = x; }
    void setCurrentY(float y) { currentY_ = y; }

    // Clears the image to BackColor; the next Print starts at the top left.
    void Cls();
    // Draws `text` in ForeColor in the default font, its top left corner at
    // (CurrentX, CurrentY); the next Print starts on the line below.
    void Print(const Text& text);
    // Options 4: a line from (x1, y1) to (x2, y2); 36: a box with those
    // opposite corners, outlined. Drawn in ForeColor; `color` is not used.
    void Line(Int16 options, float x1, float y1, float x2, float y2, Color color);

    // A grid the picture shows, as screen readers are told of it: a table
    // named `name` whose columns are headed by `headings`. Each cell is
    // named and sits at its row and column; (x, y), in scale units, is
    // where its text was printed, and a screen reader's press on the cell
    // presses the left button there. Grid places without a cell read as
    // empty cells. Cls forgets the table.
    struct TableCell {
        int row;
        int column;
        Text name;
        float x;
        float y;
    };
    void describeTable(const Text& name, const std::vector<Text>& headings, const std::vector<TableCell>& cells);

    // The handle of the persistent image, for drawing services.
    int32_t hdc() const { return hdc_; }

    double property(std::string_view name) const override;
    double unitsPerPixel() const override;

protected:
    void place() override;

private:
    friend struct internal::Access;
    friend class PictureCanvas;

    bool bindEvent(std::string_view event, const Handler& handler) override;
    QWidget* innerWidget() const override;
    Offset innerOrigin() const override;
    // The image with all drawing done, for showing it and for the
    // runtime's drawing contexts.
    QImage& persistentImage();
    // The image as drawn so far, for showing it: Qt's painter on an image
    // draws at once, so drawing need not end for a paint.
    const QImage& shownImage() const { return *image_; }
    void imageChanged();
    // Raises one of the mouse events for the canvas; (x, y) in logical
    // pixels from the inner corner.
    void raiseMouse(const MouseAction& action, int button, int shift, double x, double y);
    // A press and release of the left button at (x, y), in scale units.
    void click(float x, float y);
    void fitImage();
    QPainter& painter();
    void finishDrawing();
    // A printed text laid out once, with its advance and line height in
    // logical pixels.
    struct LaidOutText;
    const LaidOutText& laidOut(const Text& text);
    double devicePixelRatio() const;

    PictureCanvas* canvas_;
    int canvasWidth_ = 0, canvasHeight_ = 0;  // the whole inner area, in logical pixels
    // Places the picture anew when its container changes size, which
    // changes what shows of it.
    std::unique_ptr<ResizeWatch> containerWatch_;
    std::unique_ptr<QImage> image_;
    std::unique_ptr<QPainter> painter_;
    std::unordered_map<Text, LaidOutText> laidOut_;
    std::unique_ptr<internal::TextImages> textImages_;
    Color backColor_;
    Color foreColor_ = 0;
    bool autoRedraw_ = false;
    Int16 scaleMode_ = 1;
    float currentX_ = 0;
    float currentY_ = 0;
    int32_t hdc_;
    MouseAction mouseDown_, mouseMove_, mouseUp_;
};

}  // namespace host
