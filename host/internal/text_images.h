// SPDX-License-Identifier: MIT
#pragma once
// Printed texts kept as images: each text drawn once over a background of
// one colour, then copied wherever the persistent image is still that
// colour under it. A copy there has exactly the pixels of drawing the text
// afresh, and costs a few row copies instead of a run of glyphs.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>

#include <unordered_map>
#include <vector>

class QPainter;
class QStaticText;

namespace host::internal {

class TextImages {
public:
    // The persistent image was filled with one colour.
    void cleared() { plain_ = true, drawn_.clear(); }
    // Something was drawn that is not tracked: no copies until cleared again.
    void spoiled() { plain_ = false, drawn_.clear(); }
    // Something was drawn inside `box`, in logical pixels.
    void drawnIn(const QRectF& box, double devicePixelRatio);

    // Draws `text` with its top left corner at `at` (logical pixels) in
    // `fore` on `image` (32-bit, cleared to `back`, `painter` drawing on
    // it), by a copy where that is exact. Returns the box of device pixels
    // the text may have changed; a null box when that is not tracked.
    QRect print(QPainter& painter, QImage& image, const QStaticText& text, QPointF at, QColor fore, QColor back);

private:
    struct Key {
        QString text;
        QRgb fore, back;
        double fractionX, fractionY, devicePixelRatio;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };
    struct Drawn {
        QImage image;
        QPoint offset;  // device pixels from the whole pixel at the text's corner
    };

    const Drawn& drawnText(const Key& key, const QStaticText& text);
    bool untouched(const QRect& box) const;

    bool plain_ = false;
    std::vector<QRect> drawn_;  // device pixels, since the last clear
    std::unordered_map<Key, Drawn, KeyHash> images_;
};

}  // namespace host::internal
