// SPDX-License-Identifier: MIT
// The straight copy of a picture's rows into a paint: exactly the image's
// pixels inside the region and nothing outside it, and no copy at all where
// the painter's target or mapping is one it cannot write row by row.
#include "host/picture/image_rows.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <gtest/gtest.h>

namespace {

constexpr QRgb untouched = 0xFF102030;

// An image whose every pixel differs from its neighbours.
QImage numbered(QSize size, double scale)
{
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, (x * 7 + y * 3) & 0xFF));
    return image;
}

struct Copy {
    const char* name;
    QImage::Format target;
    double targetScale, imageScale;
    QPointF shift;  // the painter's translation
    double rotation;
    bool copies;
};

class ImageRows : public testing::TestWithParam<Copy> {};

TEST_P(ImageRows, CopiesTheRegionExactlyOrNothing)
{
    const Copy& c = GetParam();
    const QSize logical(40, 30);
    QImage target(logical * c.targetScale, c.target);
    target.setDevicePixelRatio(c.targetScale);
    target.fill(untouched);
    const QImage image = numbered(QSize(25, 20), c.imageScale);
    const QPoint origin(-5, 4);  // the image's corner, partly off the target
    const QRegion region = QRegion(2, 1, 10, 6) + QRegion(15, 12, 30, 12);

    const QImage before = target.copy();

    QPainter painter(&target);
    painter.translate(c.shift);
    painter.rotate(c.rotation);
    EXPECT_EQ(host::copyImageRows(painter, region, image, origin), c.copies);
    painter.end();

    const int s = int(c.targetScale);
    const QPoint shift = c.shift.toPoint();
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            const QPoint at(x, y), inImage = at - (origin + shift) * s;
            const bool wanted =
                c.copies && region.contains(QPoint(x / s, y / s) - shift) && image.rect().contains(inImage);
            const QRgb expected = wanted ? image.pixel(inImage) : before.pixel(at);
            ASSERT_EQ(target.pixel(at), expected) << "at " << x << ", " << y;
        }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Targets, ImageRows,
    testing::Values(Copy{"Opaque", QImage::Format_RGB32, 1, 1, {}, 0, true},
                    Copy{"Premultiplied", QImage::Format_ARGB32_Premultiplied, 1, 1, {}, 0, true},
                    Copy{"ScaleTwo", QImage::Format_RGB32, 2, 2, {}, 0, true},
                    Copy{"Shifted", QImage::Format_RGB32, 1, 1, {3, -2}, 0, true},
                    Copy{"ShiftedAtScaleTwo", QImage::Format_RGB32, 2, 2, {-4, 1}, 0, true},
                    Copy{"SixteenBits", QImage::Format_RGB16, 1, 1, {}, 0, false},
                    Copy{"ScalesDiffer", QImage::Format_RGB32, 2, 1, {}, 0, false},
                    Copy{"Rotated", QImage::Format_RGB32, 1, 1, {}, 90, false},
                    Copy{"HalfPixelShift", QImage::Format_RGB32, 1, 1, {0.5, 0}, 0, false}),
    [](const auto& test) { return std::string(test.param.name); });
// clang-format on

}  // namespace
