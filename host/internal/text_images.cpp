// SPDX-License-Identifier: MIT
#include "text_images.h"

#include "host/default_font.h"
#include "image_rows.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace host::internal {

namespace {

// Copies land on the same fractions of a device pixel as direct drawing
// only when logical and device coordinates convert exactly.
bool exactRatio(double devicePixelRatio)
{
    int exponent = 0;
    return std::frexp(devicePixelRatio, &exponent) == 0.5;
}

// Draws `text` glyph by glyph. The pen is set only here: a copied text
// needs none, and most prints are copies.
void drawGlyphs(QPainter& painter, const QStaticText& text, QPointF at, QColor fore)
{
    if (painter.pen().color() != fore)
        painter.setPen(fore);
    painter.drawStaticText(at, text);
}

}  // namespace

size_t TextImages::KeyHash::operator()(const Key& key) const
{
    return qHashMulti(0, key.text, key.fore, key.back, key.fractionX, key.fractionY, key.devicePixelRatio);
}

void TextImages::drawnIn(const QRectF& box, double devicePixelRatio)
{
    if (plain_)
        drawn_.push_back(QRectF(box.topLeft() * devicePixelRatio, box.size() * devicePixelRatio)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1));
}

bool TextImages::untouched(const QRect& box) const
{
    // Compared here rather than through QRect::intersects: a month of day
    // numbers makes several hundred comparisons, each a call into Qt.
    const int left = box.left(), right = box.right(), top = box.top(), bottom = box.bottom();
    return std::none_of(drawn_.begin(), drawn_.end(), [&](const QRect& r) {
        return r.left() <= right && left <= r.right() && r.top() <= bottom && top <= r.bottom();
    });
}

const TextImages::Drawn& TextImages::drawnText(const Key& key, const QStaticText& text)
{
    constexpr size_t kept = 512;
    if (images_.size() >= kept)
        images_.clear();
    auto [it, fresh] = images_.try_emplace(key);
    if (!fresh)
        return it->second;
    // The ink of the text and its line box, with a margin for antialiasing.
    const double dpr = key.devicePixelRatio;
    const QFontMetricsF& metrics = defaultFontMetrics();
    const QRectF ink = metrics.boundingRect(text.text()).translated(0, metrics.ascent()) |
                       QRectF(0, 0, metrics.horizontalAdvance(text.text()), metrics.height());
    const QPointF fraction(key.fractionX, key.fractionY);
    const QRect box = QRectF(ink.topLeft() * dpr + fraction, ink.size() * dpr).toAlignedRect().adjusted(-2, -2, 2, 2);
    Drawn& drawn = it->second;
    drawn.offset = box.topLeft();
    drawn.image = QImage(box.size(), QImage::Format_RGB32);
    drawn.image.setDevicePixelRatio(dpr);
    drawn.image.fill(QColor::fromRgb(key.back));
    QPainter painter(&drawn.image);
    painter.setFont(defaultFont());
    painter.setPen(QColor::fromRgb(key.fore));
    painter.drawStaticText(QPointF(fraction - QPointF(box.topLeft())) / dpr, text);
    return drawn;
}

QRect TextImages::print(QPainter& painter, QImage& image, const QStaticText& text, QPointF at, QColor fore,
                       QColor back)
{
    const double devicePixelRatio = image.devicePixelRatio();
    const QPointF device = at * devicePixelRatio;
    const QPoint whole(int(std::floor(device.x())), int(std::floor(device.y())));
    // Past this many draws since the last clear, looking for a free place
    // costs more than it saves.
    constexpr size_t tracked = 256;
    if (!exactRatio(devicePixelRatio) || drawn_.size() >= tracked)
        spoiled();
    if (plain_) {
        const Key key{text.text(), fore.rgb(), back.rgb(), device.x() - whole.x(), device.y() - whole.y(),
                      devicePixelRatio};
        const Drawn& drawn = drawnText(key, text);
        const QRect box(whole + drawn.offset, drawn.image.size());
        if (untouched(box)) {
            copyPart(image, box, drawn.image, box.topLeft());
            drawn_.push_back(box);
            return box;
        }
        drawn_.push_back(box);
        drawGlyphs(painter, text, at, fore);
        return box;
    }
    drawGlyphs(painter, text, at, fore);
    return QRect();
}

}  // namespace host::internal
