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

bool copyImageRows(QPainter& painter, const QRegion& region, const QImage& image, QPoint origin)
{
    QPaintEngine* engine = painter.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    // RGB32 pixels are opaque, so their bytes can replace the target's without blending.
    if (!device || device->devType() != QInternal::Image || image.format() != QImage::Format_RGB32)
        return false;
    auto* target = static_cast<QImage*>(device);
    if (!opaqueAlike(target->format()))
        return false;
    const double scale = image.devicePixelRatio();
    const QTransform toDevice = painter.deviceTransform();
    // One image pixel must land on exactly one target pixel: a fractional scale or shift would
    // need resampling, and a flip, whose factor is negative, fails the comparison with the scale.
    if (scale != std::floor(scale) || toDevice.type() > QTransform::TxScale || toDevice.m11() != scale ||
        toDevice.m22() != scale || toDevice.dx() != std::floor(toDevice.dx()) ||
        toDevice.dy() != std::floor(toDevice.dy()))
        return false;
    const int s = int(scale);
    const QPoint shift(int(toDevice.dx()), int(toDevice.dy()));
    // With scale 2, shift (10, 0) and origin (5, 3) the corner is (20, 6). An area at (6, 4) then
    // starts at target pixel (22, 8), which is image pixel (2, 2).
    const QPoint toImage = origin * s + shift;  // the image's corner in target pixels
    // Bounds each copy by both images; the loop relies on it, as memcpy checks nothing.
    const QRect held = target->rect() & image.rect().translated(toImage);
    uchar* const rows = target->bits();
    const qsizetype stride = target->bytesPerLine();
    for (const QRect& area : region) {
        const QRect part = QRect(area.topLeft() * s + shift, area.size() * s) & held;
        if (part.isEmpty())
            continue;
        const size_t rowBytes = size_t(part.width()) * 4;
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::memcpy(rows + y * stride + part.left() * 4,
                        image.constScanLine(y - toImage.y()) + (part.left() - toImage.x()) * 4, rowBytes);
    }
    return true;
}

}  // namespace host
