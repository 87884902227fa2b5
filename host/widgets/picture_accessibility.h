// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader learns of a picture box: the texts printed into it,
// as the picture's children in reading order (top to bottom, then left to
// right), each named by its text. A text inside the box of a Shape on the
// picture is the selected one: on a calendar, the day the frame marks.

class QAccessibleInterface;
class QWidget;

namespace host {

class PictureFrame;

// The accessible picture of `frame`.
QAccessibleInterface* describePicture(PictureFrame* frame);

// Tells screen readers that the texts of the picture `frame` changed. The
// news goes out once the current event is handled, however many texts
// changed in it.
void printedTextsChanged(QWidget* frame);

}  // namespace host
