// SPDX-License-Identifier: MIT
#pragma once
// Printed texts kept as images: each text printed again is drawn once over
// a background of one colour, then copied wherever the persistent image is
// still that colour under it (a text printed only once is drawn as it is).
// A copy there has exactly the pixels of drawing the text afresh, and costs
// a few row copies instead of a run of glyphs: of each row only the pixels
// that differ from the background are copied, and a clear after nothing but
// copies puts back just those.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <unordered_map>
#include <vector>

class QPainter;
class QStaticText;

namespace host::internal {

class TextImages {
public:
    // The persistent image was filled with `back`.
    void cleared(QColor back);
    // Something was drawn that is not tracked: no copies until cleared again.
    void spoiled();
    // Something was drawn inside `box`, in logical pixels.
    void drawnIn(const QRectF& box, double devicePixelRatio);
    // Fills `image` with `back`: when copies are all that was drawn into it
    // since it was last filled with that colour, only where they changed it.
    void clear(QImage& image, QColor back);

    // A laid-out text and the box of its ink and line, in logical pixels
    // from its top left corner.
    struct Printed {
        const QStaticText& text;
        QRectF box;
    };
    // Draws `printed` with its top left corner at `at` (logical pixels) in
    // `fore` on `image` (32-bit, cleared to `back`, `painter` drawing on
    // it), by a copy where that is exact. Returns the box of device pixels
    // the text may have changed; a null box when that is not tracked.
    QRect print(QPainter& painter, QImage& image, const Printed& printed, QPointF at, QColor fore, QColor back);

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
    // The pixels of a row that differ from the background, from `left`.
    struct Span {
        int left = 0, width = 0;
    };
    struct Drawn {
        QPoint offset;                  // device pixels from the whole pixel at the text's corner
        QSize size;                     // of the box the text may ink
        QImage image;                   // null until the text is printed a second time
        std::vector<Span> rows;         // one for each row of the image
        int inkTop = 0, inkBottom = 0;  // the rows with ink: from the top one to before the bottom one
    };
    struct Copy {
        const Drawn* drawn;
        QPoint corner;  // of the drawn image, in the persistent image
    };

    // The entry of `key`, with the box its text may ink; `fresh` when the
    // text was not printed before.
    Drawn& placed(const Key& key, const QRectF& box, bool& fresh);
    // Makes the image of `drawn`'s text and its rows of ink.
    static void paint(Drawn& drawn, const Key& key, const QStaticText& text);
    bool untouched(const QRect& box) const;

    bool plain_ = false;
    QRgb back_ = 0;             // what the image was last filled with
    bool onlyCopies_ = false;   // since then: `copies_` are all that was drawn
    std::vector<QRect> drawn_;  // device pixels, since the last clear
    std::vector<Copy> copies_;  // since the last clear, while `onlyCopies_`
    std::vector<QRgb> blank_;   // a row of `back_`
    std::unordered_map<Key, Drawn, KeyHash> images_;
};

}  // namespace host::internal
