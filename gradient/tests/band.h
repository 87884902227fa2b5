// SPDX-License-Identifier: MIT
#pragma once
// What the band must look like, at any pixel density.

#include <QImage>

// `image` is `columns` x `rows` pixels; its first column is exactly light
// violet (0xC3, 0x78, 0xFF); along x each channel stays within one step of
// the straight ramp to green (0x2F, 0x86, 0x45) at x = `columns`; every row
// is the same.
void expectBand(const QImage& image, int columns, int rows);

// The shown content of the picture box `name` of the form window `window`,
// in device pixels.
QImage shownImage(QWidget* window, const char* name);

namespace host {
class PictureBox;
}

// The part of `picture`'s persistent image that lies inside `window`, in
// device pixels: what the picture must show.
QImage visiblePart(QWidget* window, host::PictureBox& picture);
