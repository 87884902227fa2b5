// SPDX-License-Identifier: MIT
#pragma once
// Copies of opaque images row by row, with no painter between: each
// rectangle costs its rows and nothing more, where Qt's image drawing pays
// a clip and a set-up for each.

#include <QPoint>

class QImage;
class QPainter;
class QRect;
class QRegion;

namespace host {

// Copies into `part` of `target` (in its pixels) what lies there of
// `source` placed with its top left corner at `corner`; `part` is first cut
// to both images. Both images hold 32-bit pixels of opaque colours.
void copyPart(QImage& target, const QRect& part, const QImage& source, QPoint corner);

// Copies `image` into what `painter` paints, within `region` (in the
// painter's logical coordinates, and inside what the paint may cover: no
// clip is applied), the image's top left corner at `origin`.
// Works when the painter writes straight into an image of 32-bit pixels,
// and maps logical to device pixels by the image's own whole-number scale
// and a shift; returns false, having drawn nothing, in every other case.
bool copyImageRows(QPainter& painter, const QRegion& region, const QImage& image, QPoint origin);

}  // namespace host
