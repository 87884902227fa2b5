// SPDX-License-Identifier: MIT
#pragma once
// A style's drawing of one scroll bar, kept as three pictures of the whole
// bar: the thumb at the top or left end, at the other end, and about
// halfway (twice, a pixel apart).
// Between the ends only the thumb's place changes, so the bar at any value
// is put together from them: the track before the thumb from the picture
// whose thumb lies at the far end, the track after it from the one whose
// thumb lies at the near end, and the thumb itself, with whatever the style
// draws just outside it (an outline), from a halfway picture, moved by an
// even number of pixels so that dotted and checked patterns keep step. At
// either end the bar is that end's picture as it is. A repaint then costs a
// few copies instead of the style's gradients and outlines.
//
// The pictures hold for one look: the bar's size, range and page step, its
// state (enabled, focused, active window, the part hovered or pressed), its
// palette, whether its value sits at either end (styles may grey an arrow
// there), the style and the screen's pixel ratio. A bar of another look is
// drawn anew and kept: with its thumb at an end, only that end's picture,
// the one shown (a bar at rest at an end, as a window opens, shows nothing
// else in its look); the other three once the thumb is elsewhere. All four
// come from the bar as the first paint of the look had it.

#include <QImage>
#include <QRegion>
#include <QStyleOptionSlider>

class QPainter;
class QStyle;
class QWidget;

namespace host {

class ScrollBarPictures {
public:
    // Draws `bar`, as `style` draws it on `widget`, over the part of it that
    // `exposed` covers.
    void paint(const QStyle& style, const QStyleOptionSlider& bar, const QWidget* widget, QPainter* painter,
               const QRegion& exposed);

    // What differs on the screen between the bar drawn as `from` and as
    // `to`: the whole bar unless both have the look of the pictures; else
    // the stretch the thumb (with what the style draws around it) leaves or
    // covers, and those ends of it that are not the same all along.
    QRegion changed(const QStyleOptionSlider& from, const QStyleOptionSlider& to) const;

private:
    struct Look {
        QSize size;
        double pixelRatio = 0;
        Qt::Orientation orientation = Qt::Horizontal;
        int state = 0, active = 0, parts = 0;
        int minimum = 0, maximum = 0, pageStep = 0;
        bool upsideDown = false, atMinimum = false, atMaximum = false;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QPalette palette;
        QPalette::ColorGroup group = QPalette::Active;
        const QStyle* style = nullptr;

        bool operator==(const Look& other) const = default;
    };

    // A stretch along the bar, from `start` up to `end`.
    struct Span {
        int start = 0, end = 0;
    };

    Look lookOf(const QStyleOptionSlider& bar, double pixelRatio) const;
    // Takes on `look`, drawn from `bar`: where the thumb lies at either end;
    // no pictures yet.
    void begin(const QStyleOptionSlider& bar, const Look& look);
    // The picture with the thumb at the near or the far end, drawn if need be.
    const QImage& endPicture(bool nearEnd);
    // Draws whatever of the four pictures is missing and measures the thumb.
    void complete();
    QImage pictureAt(const QStyle& style, QStyleOptionSlider bar, int position, const QWidget* widget) const;
    Span thumbOf(const QStyleOptionSlider& bar) const;
    // Where the thumb of `bar` lies with its value at `position`.
    Span thumbAt(QStyleOptionSlider bar, int position) const;
    // A place near `position` whose thumb starts an odd number of device
    // pixels from `thumb`'s, or `position` itself when the range has none.
    int oddStepFrom(const QStyleOptionSlider& bar, int position, Span thumb) const;
    // The thumb with what the style draws just outside it.
    Span grown(Span thumb) const;
    // How far, in the bar's pixels, `picture` differs from `track` from
    // `edge` on, a line across the bar at a time, going by `step`.
    int reach(const QImage& picture, const QImage& track, int edge, int step) const;
    // The stretch of the grown thumb where it looks the same all along: the
    // longest run of lines across the bar that are alike.
    Span evenStretch(const QImage& image, Span thumb) const;
    bool alike(const QImage& a, int lineA, const QImage& b, int lineB) const;
    QRect across(Span span) const;
    void copy(QPainter* painter, const QImage& picture, const QRect& target, int shift) const;

    Look look_;
    const QStyle* style_ = nullptr;
    const QWidget* widget_ = nullptr;
    QStyleOptionSlider drawn_;  // the bar the pictures of the look are drawn from
    int nearEnd_ = 0, farEnd_ = 0;
    bool complete_ = false;  // all four pictures drawn, the thumb measured
    // The thumb at the top or left end, at the other, and between.
    QImage near_, far_, halfway_[2];
    Span nearThumb_, farThumb_, halfwayThumb_[2];
    int outsideBefore_ = 0, outsideAfter_ = 0;  // what the style draws just outside the thumb
    Span even_;                                 // inside the grown thumb, from its start
};

}  // namespace host
