// SPDX-License-Identifier: MIT
#include "image_rows.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <cstring>

namespace host {

namespace {

// Formats whose pixels are the same four bytes for an opaque colour.
bool opaqueAlike(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
        format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void copyPart(QImage& target, const QRect& part, const QImage& source, QPoint corner)
{
    // The source's rectangle is moved to where it lies in the target. A source 50 pixels wide at x
    // = 80 over a target 100 wide leaves at most columns 80 to 99, so 80 bytes a row.
    const QRect cut = part & target.rect() & source.rect().translated(corner);
    if (cut.isEmpty())
        return;
    // Steps between rows come from each image, since a row may be longer than its pixels.
    const qsizetype to = target.bytesPerLine(), from = source.bytesPerLine();
    uchar* row = target.bits() + cut.top() * to + cut.left() * 4;
    const uchar* in = source.constBits() + (cut.top() - corner.y()) * from + (cut.left() - corner.x()) * 4;
    const size_t rowBytes = size_t(cut.width()) * 4;
    // The bottom of a QRect is its last row, not the one after it, so the loop includes it.
    for (int y = cut.top(); y <= cut.bottom(); ++y, row += to, in += from)
        std::memcpy(row, in, rowBytes);
}

bool copyImageRows(QPainter& painter, const QRegion& region, const QImage& image, QPoint origin)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // The device type is what makes the cast to QImage below valid.
    if (!device || device->devType() != QInternal::Image || image.format() != QImage::Format_RGB32)
        return false;
    auto* target = static_cast<QImage*>(device);
    if (!opaqueAlike(target->format()))
        return false;
    const double scale = image.devicePixelRatio();
    const QTransform toDevice = painter.deviceTransform();
    // Rotation, shear, mirroring, a fractional scale or a fractional shift would need resampling,
    // which a copy of bytes cannot do.
    if (scale != std::floor(scale) || toDevice.type() > QTransform::TxScale || toDevice.m11() != scale ||
        toDevice.m22() != scale || toDevice.dx() != std::floor(toDevice.dx()) ||
        toDevice.dy() != std::floor(toDevice.dy()))
        return false;
    const int s = int(scale);
    const QPoint shift(int(toDevice.dx()), int(toDevice.dy()));
    const QPoint corner = origin * s + shift;  // the image's corner in target pixels
    // At scale 2 with a shift of (10, 0), an area at (3, 4) of 5 by 6 becomes (16, 8) of 10 by 12.
    for (const QRect& area : region)
        copyPart(*target, QRect(area.topLeft() * s + shift, area.size() * s), image, corner);
    return true;
}

}  // namespace host
