// SPDX-License-Identifier: MIT
#include "band.h"

#include "host/picture_box.h"
#include "host/testing/widgets.h"
#include "host/units.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

// Checks a gradient pixel by pixel, and supplies two images for comparison: what the widget shows
// and the part of the persistent image that should be visible. The first row is tested against a
// straight colour ramp, and the other rows against the first.
void expectBand(const QImage& image, int columns, int rows)
{
    ASSERT_EQ(image.width(), columns);
    ASSERT_EQ(image.height(), rows);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0xC378FFu);

    struct Channel {
        const char* name;
        int shift;
        double left, right;
    };
    const Channel channels[] = {{"red", 16, 0xC3, 0x2F}, {"green", 8, 0x78, 0x86}, {"blue", 0, 0xFF, 0x45}};
    for (int x = 0; x < columns; ++x)
        for (const Channel& c : channels) {
            // With 810 columns, red at x = 405 is 195 + (47 - 195) / 2 = 121, so 120 to 122 pass.
            const double ramp = c.left + (c.right - c.left) * x / columns;
            const int shown = int(image.pixel(x, 0) >> c.shift & 0xFF);
            ASSERT_LE(std::abs(shown - ramp), 1.0) << c.name << " at x = " << x;
        }
    for (int y = 1; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            ASSERT_EQ(image.pixel(x, y), image.pixel(x, 0)) << "at (" << x << ", " << y << ")";
}

QImage shownImage(QWidget* window, const char* name)
{
    // The canvas is found by object name, such as "Picture1.canvas"; without it the result is a
    // null image.
    auto* canvas = window->findChild<QWidget*>(QString::fromLatin1(name) + QStringLiteral(".canvas"));
    if (!canvas)
        return {};
    return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage visiblePart(QWidget* window, host::PictureBox& picture)
{
    const QImage& image = host::testing::persistentImage(picture);
    const double dpr = image.devicePixelRatio();
    const auto pixels = [](float twips) { return int(std::lround(twips / host::units::twipsPerPixel)); };
    const QPoint corner(pixels(picture.Left()) + 2, pixels(picture.Top()) + 2);  // inside the frame
    // At 15 twips a pixel, a Left of -120 puts the corner at x = -8 + 2 = -6, so the window cuts
    // off six columns, which are twelve device pixels at ratio 2.
    const QRect inside = QRect(corner, image.deviceIndependentSize().toSize()) & window->rect();
    const QRect part((inside.topLeft() - corner) * dpr, inside.size() * dpr);
    return image.copy(part).convertToFormat(QImage::Format_RGB32);
}
