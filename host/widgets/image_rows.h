// SPDX-License-Identifier: MIT
#pragma once
// A copy of an opaque image into a widget's paint, row by row with no
// clip: each rectangle of a region of many costs its rows and nothing more.

#include <QPoint>

class QImage;
class QPainter;
class QRegion;

namespace host {

// Copies `image` into what `painter` paints, within `region` (in the
// painter's logical coordinates, and inside what the paint may cover: no
// clip is applied), the image's top left corner at `origin`.
// Works when the painter writes straight into an image of 32-bit pixels,
// and maps logical to device pixels by the image's own whole-number scale
// and a shift; returns false, having drawn nothing, in every other case.
bool copyImageRows(QPainter& painter, const QRegion& region, const QImage& image, QPoint origin);

}  // namespace host
