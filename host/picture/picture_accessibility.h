// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a picture box. A picture that describes a
// table (PictureBox::describeTable) is that table: its column headings,
// then its cells row by row (see picture_table_cell.h). Any other picture
// is a list of the texts printed into it, in reading order (top to bottom,
// then left to right), each named by its text; without texts it is a
// graphic. Either way the picture is named by its accessible name, a table
// by its own. A text inside the box of a Shape on the picture is the
// selected one: on a calendar, the day the frame marks.

class QAccessibleInterface;
class QRectF;
class QWidget;

namespace host {

class PictureCanvas;
class PictureFrame;

// The canvas inside the picture frame `frame`, if any.
const PictureCanvas* pictureCanvas(const QWidget* frame);

// Whether a visible Shape on `canvas` surrounds the middle of `box`.
bool framedByShape(const PictureCanvas& canvas, const QRectF& box);

// The accessible picture of `frame`.
QAccessibleInterface* describePicture(PictureFrame* frame);

// Tells screen readers that the texts of the picture `frame` changed. The
// news goes out once the current event is handled, however many texts
// changed in it.
void printedTextsChanged(QWidget* frame);

}  // namespace host
