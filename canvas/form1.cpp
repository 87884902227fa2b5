// SPDX-License-Identifier: MIT
#include "form1.h"

#include <algorithm>
#include <cstdint>
#include <limits>

using host::Int16;

namespace {

constexpr float canvasSide = 10000;
constexpr host::Color inkColor = host::rgb(0x56, 0x56, 0x56);
constexpr Int16 lineOnly = 4;
constexpr Int16 box = 36;

// A bar's arrow step is a sixteenth of its range, its track step a quarter,
// both at least 1.
constexpr Int16 smallStepsPerRange = 16;
constexpr Int16 largeStepsPerRange = 4;

// The range of a bar whose axis hides `hidden` twips of the canvas (negative
// when the canvas is smaller than the visible area): rounded to 16 bits, and
// limited to the 16-bit range so that a window of any size has one.
Int16 rangeFor(float hidden)
{
    constexpr double lowest = std::numeric_limits<int16_t>::min();
    constexpr double highest = std::numeric_limits<int16_t>::max();
    return Int16::round(std::clamp(double(hidden), lowest, highest));
}

// Sets `bar` so that the grabbed point `start` comes back under the pointer,
// now at `position` in the canvas's coordinates. The pointer's coordinate is
// read through its decimal text, as the user's number format writes it. A
// value above Max or below 1 leaves the bar where it is: the drag never
// clamps, and never sets 0.
void pan(host::ScrollBar& bar, float position, Int16 start)
{
    const double pointer = host::leadingNumber(host::floatToText(position));
    const double candidate = double(bar.Value()) - (pointer - double(start));
    if (candidate > double(bar.Max()) || candidate < 1)
        return;
    bar.setValue(Int16::round(candidate));
}

}  // namespace

// clang-format off
const host::Layout Form1::layout = {
    {.kind = host::ControlClass::Form, .name = "Form1", .left = 60, .top = 450, .width = 8985, .height = 7560,
     .caption = u"Form1", .events = {{"Load", "Form_Load"}, {"Resize", "Form_Resize"}}},
    {.kind = host::ControlClass::VScrollBar, .name = "VScroll1", .left = 7200, .top = 0, .width = 255, .height = 495,
     .tabIndex = 0, .events = {{"Change", "VScroll1_Change"}}},
    {.kind = host::ControlClass::HScrollBar, .name = "HScroll1", .left = 0, .top = 5280, .width = 495, .height = 270,
     .tabIndex = 1, .events = {{"Change", "HScroll1_Change"}}},
    {.kind = host::ControlClass::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 7575, .height = 6255,
     .events = {{"MouseDown", "Picture1_MouseDown"},
                {"MouseMove", "Picture1_MouseMove"},
                {"MouseUp", "Picture1_MouseUp"}},
     .backColor = host::rgb(0xFF, 0xFF, 0xC0), .accessibleName = u"線と四角の図"},
};
// clang-format on

// clang-format off
const host::Handlers<Form1> Form1::handlers = {
    {"Form_Load", &Form1::Form_Load},
    {"Form_Resize", &Form1::Form_Resize},
    {"HScroll1_Change", &Form1::HScroll1_Change},
    {"VScroll1_Change", &Form1::VScroll1_Change},
    {"Picture1_MouseDown", &Form1::Picture1_MouseDown},
    {"Picture1_MouseMove", &Form1::Picture1_MouseMove},
    {"Picture1_MouseUp", &Form1::Picture1_MouseUp},
};
// clang-format on

Form1::Form1() : host::Form(layout) {}

void Form1::Form_Load()
{
    Picture1.setTop(0);
    Picture1.setLeft(0);
    Picture1.setWidth(canvasSide);
    Picture1.setHeight(canvasSide);
    Picture1.setAutoRedraw(true);
    Picture1.setForeColor(inkColor);
    Picture1.Line(lineOnly, 0, 0, canvasSide, canvasSide, 0);
    Picture1.Line(box, 500, 3000, 4000, 5000, 0);
}

void Form1::Form_Resize() { ArrangeScrollBars(); }

void Form1::ArrangeScrollBars()
{
    HScroll1.setLeft(0);
    VScroll1.setTop(0);

    // Whether the canvas is wider than the window, frame included.
    if (Picture1.Width() > Width())
        HScroll1.setTop(ScaleHeight() - HScroll1.Height());
    else
        HScroll1.setTop(ScaleHeight());

    // Whether the canvas is taller than what the horizontal bar leaves; a
    // vertical bar narrows the view, which may call for the horizontal bar
    // after all.
    if (Picture1.Height() > HScroll1.Top()) {
        VScroll1.setLeft(ScaleWidth() - VScroll1.Width());
        if (Picture1.Width() > VScroll1.Left())
            HScroll1.setTop(ScaleHeight() - HScroll1.Height());
    } else {
        VScroll1.setLeft(ScaleWidth());
    }

    HScroll1.setWidth(ScaleWidth());
    // A client area no taller than the horizontal bar leaves the vertical
    // bar as tall as it was.
    if (HScroll1.Top() > 0)
        VScroll1.setHeight(HScroll1.Top());

    // A range that no longer admits a bar's value moves the value, and with
    // it the canvas, inside these statements.
    HScroll1.setMax(rangeFor(Picture1.Width() - VScroll1.Left()));
    VScroll1.setMax(rangeFor(Picture1.Height() - HScroll1.Top()));
    HScroll1.setSmallChange(host::abs(HScroll1.Max() / smallStepsPerRange) + 1);
    HScroll1.setLargeChange(host::abs(HScroll1.Max() / largeStepsPerRange) + 1);
    VScroll1.setSmallChange(host::abs(VScroll1.Max() / smallStepsPerRange) + 1);
    VScroll1.setLargeChange(host::abs(VScroll1.Max() / largeStepsPerRange) + 1);

    HScroll1.ZOrder(0);
    VScroll1.ZOrder(0);
    Dragging = host::False;
}

// The value is negated as a float: -(-32768) has no 16-bit form, and a bar
// limited to the 16-bit range can hold -32768.
void Form1::HScroll1_Change() { Picture1.setLeft(-float(HScroll1.Value())); }
void Form1::VScroll1_Change() { Picture1.setTop(-float(VScroll1.Value())); }

void Form1::Picture1_MouseDown(Int16 Button, Int16, float X, float Y)
{
    if (Button == 1) {
        StartX = Int16::round(X);
        StartY = Int16::round(Y);
        Dragging = host::True;
    }
}

void Form1::Picture1_MouseMove(Int16, Int16, float X, float Y)
{
    if (Dragging != host::True)
        return;
    pan(HScroll1, X, StartX);
    pan(VScroll1, Y, StartY);
}

void Form1::Picture1_MouseUp(Int16, Int16, float, float) { Dragging = host::False; }
