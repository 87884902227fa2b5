// SPDX-License-Identifier: MIT
#include "scroll_bar_pictures.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QWidget>

#include <cmath>
#include <cstring>

namespace host {

// Gathers what the cached pictures are drawn for. The thumb's position is left out, and the value
// counts only as being at either end, so a bar scrolled between its ends keeps its look. The
// colour group is listed apart because comparing palettes ignores it.
ScrollBarPictures::Look ScrollBarPictures::lookOf(const QStyleOptionSlider& bar, double pixelRatio) const
{
    return {.size = bar.rect.size(),
            .pixelRatio = pixelRatio,
            .orientation = bar.orientation,
            .state = int(bar.state),
            .active = int(bar.activeSubControls),
            .parts = int(bar.subControls),
            .minimum = bar.minimum,
            .maximum = bar.maximum,
            .pageStep = bar.pageStep,
            .upsideDown = bar.upsideDown,
            .atMinimum = bar.sliderValue == bar.minimum,
            .atMaximum = bar.sliderValue == bar.maximum,
            .direction = bar.direction,
            .palette = bar.palette,
            .group = bar.palette.currentColorGroup(),
            .style = style_};
}

// Paints from cached pictures: a bar with its thumb at an end is one picture, any other is put
// together from three, with track before the thumb, the thumb, and track after it.
void ScrollBarPictures::paint(const QStyle& style, const QStyleOptionSlider& bar, const QWidget* widget,
                              QPainter* painter, const QRegion& exposed)
{
    // Set first, because lookOf() and thumbOf() read them.
    style_ = &style;
    widget_ = widget;
    const Look look = lookOf(bar, painter->device()->devicePixelRatioF());
    if (!(look == look_))
        begin(bar, look);

    const Span thumb = thumbOf(bar);
    if (thumb.start == nearThumb_.start || thumb.start == farThumb_.start) {
        const QImage& end = endPicture(thumb.start == nearThumb_.start);
        for (const QRect& part : exposed)
            copy(painter, end, part & bar.rect, 0);
        return;
    }
    // Must come before grown(), whose margins it measures.
    complete();
    const Span inside = grown(thumb);
    // Picks the halfway picture whose thumb is an even number of device pixels away. At ratio 1,
    // with halfway thumbs at 40 and 41 and this one at 43, the first is 3 off, so the second is
    // used, shifted by 2.
    const int source = std::lround((halfwayThumb_[0].start - thumb.start) * look_.pixelRatio) % 2 == 0 ? 0 : 1;
    const int length = look_.orientation == Qt::Horizontal ? look_.size.width() : look_.size.height();
    // With the thumb at the far end the track before it is bare, and with it at the near end the
    // track after it is; hence far_ serves before and near_ after.
    const QRect before = across({0, inside.start}), after = across({inside.end, length});
    for (const QRect& part : exposed) {
        copy(painter, far_, part & before, 0);
        copy(painter, halfway_[source], part & across(inside), halfwayThumb_[source].start - thumb.start);
        copy(painter, near_, part & after, 0);
    }
}

QRegion ScrollBarPictures::changed(const QStyleOptionSlider& from, const QStyleOptionSlider& to) const
{
    // Until the pictures are complete, or when either state has another look, such as a value at
    // an end, nothing is known to stay the same and the whole bar is returned.
    if (!style_ || !complete_ || !(lookOf(from, look_.pixelRatio) == look_) || !(lookOf(to, look_.pixelRatio) == look_))
        return QRegion(to.rect);
    auto ends = [this](Span thumb) {
        return QRegion(across({thumb.start, thumb.start + even_.start})) +
            QRegion(across({thumb.start + even_.end, thumb.end}));
    };
    const Span before = grown(thumbOf(from)), after = grown(thumbOf(to));
    // With even_ {3, 37}, a move from 100-140 to 110-150 gives 100-110 and 140-150 from the xor,
    // and the ends 100-103, 137-140, 110-113 and 147-150.
    return QRegion(across(before)).xored(across(after)) + ends(before) + ends(after);
}

// Drops the old pictures and only measures where the ends lie; drawing waits until endPicture() or
// complete() needs it.
void ScrollBarPictures::begin(const QStyleOptionSlider& bar, const Look& look)
{
    look_ = look;
    drawn_ = bar;
    complete_ = false;
    near_ = far_ = halfway_[0] = halfway_[1] = QImage();
    // Near means toward the top or left, whichever value that is: in an inverted bar it is the
    // maximum.
    const bool minimumFirst = thumbAt(bar, bar.minimum).start <= thumbAt(bar, bar.maximum).start;
    nearEnd_ = minimumFirst ? bar.minimum : bar.maximum;
    farEnd_ = minimumFirst ? bar.maximum : bar.minimum;
    nearThumb_ = thumbAt(bar, nearEnd_);
    farThumb_ = thumbAt(bar, farEnd_);
}

const QImage& ScrollBarPictures::endPicture(bool nearEnd)
{
    QImage& picture = nearEnd ? near_ : far_;
    if (picture.isNull())
        picture = pictureAt(*style_, drawn_, nearEnd ? nearEnd_ : farEnd_, widget_);
    return picture;
}

// The order matters: reach() compares with both end pictures, and evenStretch() is given the thumb
// grown by the margins reach() has just found.
void ScrollBarPictures::complete()
{
    if (complete_)
        return;
    const QStyleOptionSlider& bar = drawn_;
    endPicture(true);
    endPicture(false);
    const int halfway = bar.minimum + (bar.maximum - bar.minimum) / 2;
    halfwayThumb_[0] = thumbAt(bar, halfway);
    const int oneOn = oddStepFrom(bar, halfway, halfwayThumb_[0]);
    halfwayThumb_[1] = thumbAt(bar, oneOn);
    halfway_[0] = pictureAt(*style_, bar, halfway, widget_);
    halfway_[1] = oneOn == halfway ? halfway_[0] : pictureAt(*style_, bar, oneOn, widget_);
    // Spans exclude their end, so start - 1 and end are the first pixels outside the thumb on
    // either side.
    outsideBefore_ = reach(halfway_[0], far_, halfwayThumb_[0].start - 1, -1);
    outsideAfter_ = reach(halfway_[0], near_, halfwayThumb_[0].end, 1);
    even_ = evenStretch(halfway_[0], grown(halfwayThumb_[0]));
    complete_ = true;
}

int ScrollBarPictures::oddStepFrom(const QStyleOptionSlider& bar, int position, Span thumb) const
{
    // The values a pixel stands for, about; a few tries either way.
    const int length = std::max(1, look_.orientation == Qt::Horizontal ? look_.size.width() : look_.size.height());
    // A range of 1000 on a bar 200 long gives steps of 5 values, roughly a pixel each.
    const int step = std::max(1, (bar.maximum - bar.minimum) / length);
    for (int tries = 1; tries <= 8; ++tries) {
        for (const int candidate : {position + tries * step, position - tries * step}) {
            if (candidate < bar.minimum || candidate > bar.maximum)
                continue;
            if (std::lround((thumbAt(bar, candidate).start - thumb.start) * look_.pixelRatio) % 2 != 0)
                return candidate;
        }
    }
    // The unchanged position tells complete() that no odd distance was found; it then uses one
    // picture for both.
    return position;
}

// Counts the pixels outside the thumb, outward from `edge`, that differ from bare track, stopping
// at the first that does not.
int ScrollBarPictures::reach(const QImage& picture, const QImage& track, int edge, int step) const
{
    // A few pixels at most: an outline, a shadow.
    constexpr int farthest = 4;
    const double ratio = look_.pixelRatio;
    const int lines = look_.orientation == Qt::Horizontal ? picture.width() : picture.height();
    int reached = 0;
    for (int pixel = 0; pixel < farthest; ++pixel) {
        bool differs = false;
        const int at = edge + step * pixel;
        for (int line = int(std::floor(at * ratio)); line < int(std::ceil((at + 1) * ratio)); ++line)
            if (line >= 0 && line < lines && !alike(picture, line, track, line))
                differs = true;
        if (!differs)
            break;
        reached = pixel + 1;
    }
    return reached;
}

QImage ScrollBarPictures::pictureAt(const QStyle& style, QStyleOptionSlider bar, int position,
                                    const QWidget* widget) const
{
    // The option is a copy and only its position changes; sliderValue stays, so the picture still
    // fits the look it is kept for.
    bar.sliderPosition = position;
    const double ratio = look_.pixelRatio;
    QImage picture(QSize(int(std::ceil(bar.rect.width() * ratio)), int(std::ceil(bar.rect.height() * ratio))),
                   QImage::Format_ARGB32_Premultiplied);
    // What the style leaves open shows the bar's own background, as over a
    // window; never what lies beneath it.
    const QColor background =
        widget ? widget->palette().color(widget->backgroundRole()) : bar.palette.color(QPalette::Window);
    // Set before the painter opens, so that the style draws in logical pixels.
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    QPainter painter(&picture);
    style.drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, widget);
    painter.end();
    // Opaque all over: copied without blending.
    picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}

ScrollBarPictures::Span ScrollBarPictures::thumbAt(QStyleOptionSlider bar, int position) const
{
    bar.sliderPosition = position;
    return thumbOf(bar);
}

ScrollBarPictures::Span ScrollBarPictures::thumbOf(const QStyleOptionSlider& bar) const
{
    // The end is start plus width because QRect::right() is one less: left 10 and width 30 give
    // {10, 40}.
    const QRect thumb = style_->subControlRect(QStyle::CC_ScrollBar, &bar, QStyle::SC_ScrollBarSlider, widget_);
    if (bar.orientation == Qt::Horizontal)
        return {thumb.left(), thumb.left() + thumb.width()};
    return {thumb.top(), thumb.top() + thumb.height()};
}

ScrollBarPictures::Span ScrollBarPictures::grown(Span thumb) const
{
    return {thumb.start - outsideBefore_, thumb.end + outsideAfter_};
}

bool ScrollBarPictures::alike(const QImage& a, int lineA, const QImage& b, int lineB) const
{
    // Lines across the bar, in device pixels; a vertical bar's are rows.
    if (look_.orientation == Qt::Vertical)
        return std::memcmp(a.constScanLine(lineA), b.constScanLine(lineB), size_t(a.bytesPerLine())) == 0;
    for (int y = 0; y < a.height(); ++y)
        if (reinterpret_cast<const quint32*>(a.constScanLine(y))[lineA] !=
            reinterpret_cast<const quint32*>(b.constScanLine(y))[lineB])
            return false;
    return true;
}

ScrollBarPictures::Span ScrollBarPictures::evenStretch(const QImage& image, Span thumb) const
{
    const double ratio = look_.pixelRatio;
    const int lines = look_.orientation == Qt::Horizontal ? image.width() : image.height();
    const int first = std::max(0, int(std::ceil(thumb.start * ratio)));
    const int last = std::min(int(std::floor(thumb.end * ratio)), lines) - 1;
    // Unlike other spans, these two hold device lines and include their end.
    Span best{first, first}, run{first, first};
    for (int line = first + 1; line <= last; ++line) {
        if (alike(image, line - 1, image, line)) {
            run.end = line;
            if (run.end - run.start > best.end - best.start)
                best = run;
        } else {
            run = {line, line};
        }
    }
    // With no two neighbouring lines alike, {0, 0} makes changed() treat the whole thumb as an
    // end.
    if (best.end == best.start)
        return {0, 0};
    // Back to the bar's own pixels, rounded inward: a pixel partly outside
    // the even stretch counts as changing.
    return {int(std::ceil(best.start / ratio)) - thumb.start, int(std::floor((best.end + 1) / ratio)) - thumb.start};
}

// A span that runs backward, as the track beyond a thumb grown past the bar's edge, becomes an
// empty rectangle, which copy() skips.
QRect ScrollBarPictures::across(Span span) const
{
    const QSize size = look_.size;
    if (look_.orientation == Qt::Horizontal)
        return {span.start, 0, std::max(0, span.end - span.start), size.height()};
    return {0, span.start, size.width(), std::max(0, span.end - span.start)};
}

void ScrollBarPictures::copy(QPainter* painter, const QImage& picture, const QRect& target, int shift) const
{
    if (target.isEmpty())
        return;
    // The shift leads from the target to its source: a thumb at 43 taken from one at 41 has shift
    // -2.
    const QPoint from = target.topLeft() + (look_.orientation == Qt::Horizontal ? QPoint(shift, 0) : QPoint(0, shift));
    const double ratio = look_.pixelRatio;
    painter->drawImage(QRectF(target), picture,
                       QRectF(from.x() * ratio, from.y() * ratio, target.width() * ratio, target.height() * ratio));
}

}  // namespace host
