// SPDX-License-Identifier: MIT
#pragma once
// shadebar: a band across the window, filled once at start-up with a
// horizontal gradient from light violet at the left to green at the right,
// drawn by the system's gradient fill. After that the program runs no code
// of its own: the host shows the band from the picture's persistent image.

#include "host/form.h"
#include "host/handlers.h"
#include "host/picture_box.h"

class Form1 : public host::Form {
public:
    Form1();

    static const host::Layout layout;
    static const host::Handlers<Form1> handlers;

    void Form_Load();

private:
    // Fills Picture1's whole inner area with the gradient.
    void DrawGradient();

    host::PictureBox& Picture1 = control<host::PictureBox>("Picture1");
};
