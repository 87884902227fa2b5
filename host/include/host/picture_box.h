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
#include <vector>

namespace host {

class PictureBox : public Control, public Container {
public:
    PictureBox(const ControlRow& row, const Container& container);
    ~PictureBox() override;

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
    int32_t hdc() const;

    double property(std::string_view name) const override;
    double unitsPerPixel() const override;

protected:
    void place() override;

private:
    friend struct internal::Access;
    // The persistent image, the widgets that show it and its entry in the
    // process's table of drawing contexts; the runtime's own.
    struct Drawing;

    bool bindEvent(std::string_view event, const Handler& handler) override;
    internal::Inside inside() const override;

    std::unique_ptr<Drawing> drawing_;
    Color backColor_;
    Color foreColor_ = 0;
    bool autoRedraw_ = false;
    Int16 scaleMode_ = 1;
    float currentX_ = 0;
    float currentY_ = 0;
    MouseAction mouseDown_, mouseMove_, mouseUp_;
};

}  // namespace host
