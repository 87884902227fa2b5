// SPDX-License-Identifier: MIT
#include "text_images.h"

#include "host/default_font.h"

#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// Calls `row(target, source, pixels)` for each row of `drawn`'s ink that
// lies inside `image` with the drawn image's corner at `corner`: `target`
// and `source` are where the row's ink starts in each image.
template <class Drawn, class Row>
void forEachInkRow(QImage& image, const Drawn& drawn, QPoint corner, Row row)
{
    const int top = std::max(drawn.inkTop, -corner.y());
    const int bottom = std::min(drawn.inkBottom, image.height() - corner.y());
    const int leftmost = -corner.x(), rightmost = image.width() - corner.x();
    const qsizetype to = image.bytesPerLine(), from = drawn.image.bytesPerLine();
    uchar* const target = image.bits() + qsizetype(corner.y()) * to + qsizetype(corner.x()) * 4;
    const uchar* const source = drawn.image.constBits();
    for (int y = top; y < bottom; ++y) {
        const auto [start, width] = drawn.rows[size_t(y)];
        const int left = std::max(start, leftmost), right = std::min(start + width, rightmost);
        if (left < right)
            row(target + y * to + left * 4, source + y * from + left * 4, right - left);
    }
}

}  // namespace

size_t TextImages::KeyHash::operator()(const Key& key) const
{
    return qHashMulti(0, key.text, key.fore, key.back, key.fractionX, key.fractionY, key.devicePixelRatio);
}

void TextImages::cleared(QColor back)
{
    plain_ = true;
    onlyCopies_ = true;
    if (back.rgb() != back_)
        blank_.clear();
    back_ = back.rgb();
    drawn_.clear();
    copies_.clear();
}

void TextImages::spoiled()
{
    plain_ = false;
    onlyCopies_ = false;
    drawn_.clear();
    copies_.clear();
}

void TextImages::clear(QImage& image, QColor back)
{
    if (onlyCopies_ && back.rgb() == back_) {
        // Rows of ink are put back by copies from a row of the background:
        // a short copy costs less than a short fill.
        blank_.resize(size_t(image.width()), back_);
        const auto* row = reinterpret_cast<const uchar*>(blank_.data());
        for (const Copy& copy : copies_)
            forEachInkRow(image, *copy.drawn, copy.corner, [row](uchar* target, const uchar*, int pixels) {
                std::memcpy(target, row, size_t(pixels) * 4);
            });
    } else {
        image.fill(back);
    }
    cleared(back);
}

void TextImages::drawnIn(const QRectF& box, double devicePixelRatio)
{
    onlyCopies_ = false;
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

TextImages::Drawn& TextImages::placed(const Key& key, const QRectF& ink, bool& fresh)
{
    constexpr size_t kept = 512;
    if (images_.size() >= kept) {
        // The copies made since the last clear point into the images.
        onlyCopies_ = false;
        copies_.clear();
        images_.clear();
    }
    auto [it, added] = images_.try_emplace(key);
    fresh = added;
    if (!added)
        return it->second;
    // The ink of the text and its line box, with a margin for antialiasing.
    const double dpr = key.devicePixelRatio;
    const QPointF fraction(key.fractionX, key.fractionY);
    const QRect box = QRectF(ink.topLeft() * dpr + fraction, ink.size() * dpr).toAlignedRect().adjusted(-2, -2, 2, 2);
    it->second.offset = box.topLeft();
    it->second.size = box.size();
    return it->second;
}

void TextImages::paint(Drawn& drawn, const Key& key, const QStaticText& text)
{
    const double dpr = key.devicePixelRatio;
    const QPointF fraction(key.fractionX, key.fractionY);
    drawn.image = QImage(drawn.size, QImage::Format_RGB32);
    drawn.image.setDevicePixelRatio(dpr);
    drawn.image.fill(QColor::fromRgb(key.back));
    QPainter painter(&drawn.image);
    painter.setFont(defaultFont());
    painter.setPen(QColor::fromRgb(key.fore));
    painter.drawStaticText(QPointF(fraction - QPointF(drawn.offset)) / dpr, text);
    painter.end();
    // An image painted on keeps the painter's engine for as long as it
    // lives; the copy kept holds the pixels alone.
    drawn.image = drawn.image.copy();
    const QRgb background = drawn.image.pixel(0, 0);
    const int width = drawn.size.width(), height = drawn.size.height();
    drawn.rows.resize(size_t(height));
    drawn.inkTop = height;
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(drawn.image.constScanLine(y));
        const auto* end = pixels + width;
        const auto* first = std::find_if(pixels, end, [background](QRgb p) { return p != background; });
        if (first == end)
            continue;
        const auto last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first),
                                       [background](QRgb p) { return p != background; });
        drawn.rows[size_t(y)] = {int(first - pixels), int(last.base() - first)};
        drawn.inkTop = std::min(drawn.inkTop, y);
        drawn.inkBottom = y + 1;
    }
}

QRect TextImages::print(QPainter& painter, QImage& image, const Printed& printed, QPointF at, QColor fore, QColor back)
{
    const QStaticText& text = printed.text;
    const double devicePixelRatio = image.devicePixelRatio();
    const QPointF device = at * devicePixelRatio;
    const QPoint whole(int(std::floor(device.x())), int(std::floor(device.y())));
    // Past this many draws since the last clear, looking for a free place
    // costs more than it saves.
    constexpr size_t tracked = 256;
    if (!exactRatio(devicePixelRatio) || drawn_.size() >= tracked)
        spoiled();
    if (plain_) {
        const Key key{text.text(),     fore.rgb(), back.rgb(), device.x() - whole.x(), device.y() - whole.y(),
                      devicePixelRatio};
        bool fresh = false;
        Drawn& drawn = placed(key, printed.box, fresh);
        const QRect box(whole + drawn.offset, drawn.size);
        // A text printed once is drawn: its image is made when it is
        // printed again.
        if (!fresh && untouched(box) && back.rgb() == back_) {
            if (drawn.image.isNull())
                paint(drawn, key, text);
            forEachInkRow(image, drawn, box.topLeft(), [](uchar* target, const uchar* source, int pixels) {
                std::memcpy(target, source, size_t(pixels) * 4);
            });
            if (onlyCopies_)
                copies_.push_back({&drawn, box.topLeft()});
            drawn_.push_back(box);
            return box;
        }
        drawn_.push_back(box);
        onlyCopies_ = false;
        drawGlyphs(painter, text, at, fore);
        return box;
    }
    onlyCopies_ = false;
    drawGlyphs(painter, text, at, fore);
    return QRect();
}

}  // namespace host::internal
