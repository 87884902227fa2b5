// SPDX-License-Identifier: MIT
#include "form1.h"

#include "system_functions.h"

#include "host/numeric.h"

using host::ControlClass;

// clang-format off
const host::Layout Form1::layout = {
    {.kind = ControlClass::Form, .name = "Form1", .left = 60, .top = 450, .width = 6000, .height = 1890,
     .caption = u"Form1", .events = {{"Load", "Form_Load"}}},
    {.kind = ControlClass::PictureBox, .name = "Picture1", .left = -120, .top = 360, .width = 6135, .height = 975,
     .accessibleName = u"紫から緑へのグラデーション"},
};
// clang-format on

const host::Handlers<Form1> Form1::handlers = {
    {"Form_Load", &Form1::Form_Load},
};

decltype(shadebar::system::GradientFill) shadebar::system::GradientFill{"msimg32.dll", "GradientFill"};

namespace {

// Passed to setScaleMode so that ScaleWidth and ScaleHeight count pixels, the unit the gradient's
// corners are given in.
constexpr host::Int16 pixelScale = 3;

}  // namespace

Form1::Form1() : host::Form(layout) {}

void Form1::Form_Load()
{
    // Both settings come before DrawGradient: it takes the inner size as pixel coordinates, and
    // the hdc it reads names the persistent image.
    Picture1.setScaleMode(pixelScale);
    Picture1.setAutoRedraw(true);
    DrawGradient();
}

void Form1::DrawGradient()
{
    // A generic reference: its members are read by name.
    const host::Control& picture = Picture1;

    TRIVERTEX vertices[2];
    // Colour channels are 16 bits wide with the 8-bit value in the high byte, so 0xC300 is 0xC3.
    vertices[0] = {.x = 0, .y = 0, .Red = 0xC300, .Green = 0x7800, .Blue = 0xFF00, .Alpha = 0x0000};
    // The far corner is exclusive: a ScaleWidth of 405 fills columns 0 to 404.
    vertices[1].x = host::roundToInt32(picture.property("ScaleWidth"));
    vertices[1].y = host::roundToInt32(picture.property("ScaleHeight"));
    vertices[1].Red = 0x2F00;
    vertices[1].Green = 0x8600;
    vertices[1].Blue = 0x4500;
    vertices[1].Alpha = 0xF400;

    // These are indices into vertices, not coordinates: 1 is the green far corner, 0 the violet
    // origin.
    const GRADIENT_RECT rect = {.UpperLeft = 1, .LowerRight = 0};
    const int32_t hdc = host::roundToInt32(picture.property("hdc"));
    shadebar::system::GradientFill(hdc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H);
}
