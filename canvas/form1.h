// SPDX-License-Identifier: MIT
#pragma once
// scrollpane's one form: a 10000 x 10000 twip canvas in a resizable window,
// moved by two scroll bars and by dragging it with the left mouse button.
//
// The canvas sits at (-HScroll1.Value, -VScroll1.Value) in the client area.
// Every resize places both bars along the inner edges of the client area
// (or just outside it, to hide them), ranges them to the part of the canvas
// that does not fit, and ends any drag. A drag never moves the canvas
// itself: it sets the bars' values, and their Change handlers move it.

#include "host/form.h"
#include "host/handlers.h"
#include "host/numeric.h"
#include "host/picture_box.h"
#include "host/scroll_bar.h"

class Form1 : public host::Form {
public:
    Form1();

    static const host::Layout layout;
    static const host::Handlers<Form1> handlers;

    void Form_Load();
    void Form_Resize();
    void HScroll1_Change();
    void VScroll1_Change();
    // A left press grabs the point of the canvas under the pointer.
    void Picture1_MouseDown(host::Int16 Button, host::Int16 Shift, float X, float Y);
    // While a drag lasts, every move brings the grabbed point back under the
    // pointer, axis by axis, as far as the bars' ranges allow.
    void Picture1_MouseMove(host::Int16 Button, host::Int16 Shift, float X, float Y);
    // Any release ends the drag.
    void Picture1_MouseUp(host::Int16 Button, host::Int16 Shift, float X, float Y);

private:
    void ArrangeScrollBars();

    host::VScrollBar& VScroll1 = control<host::VScrollBar>("VScroll1");
    host::HScrollBar& HScroll1 = control<host::HScrollBar>("HScroll1");
    host::PictureBox& Picture1 = control<host::PictureBox>("Picture1");

    // The grabbed point, in the canvas's own coordinates (twips).
    host::Int16 StartX = 0;
    host::Int16 StartY = 0;
    host::Int16 Dragging = host::False;
};
