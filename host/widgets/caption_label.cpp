// SPDX-License-Identifier: MIT
#include "caption_label.h"

#include <QEvent>
#include <QPainter>

#include <cmath>

namespace host {

// Paints a caption from a layout prepared in advance. setCaption lays the text out through a small
// cache and repaints the union of the old and the new ink, while a new alignment repaints the
// whole label. A font change drops the cached layouts, as each was prepared in the font of its
// time.
CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) {}

QStaticText CaptionLabel::layOut(const QString& caption)
{
    constexpr qsizetype kept = 16;
    if (const auto it = recent_.constFind(caption); it != recent_.constEnd())
        return *it;
    // A full cache is emptied whole, so a seventeenth caption starts it again with one entry.
    if (recent_.size() >= kept)
        recent_.clear();
    QStaticText laid(caption);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font());
    recent_.insert(caption, laid);
    return laid;
}

const QStaticText& CaptionLabel::laidOut()
{
    if (!laidOut_)
        laidOut_ = layOut(caption_);
    return *laidOut_;
}

void CaptionLabel::setCaption(const QString& caption)
{
    if (caption == caption_)
        return;
    // A label that does not show repaints nothing: a caption replaced
    // before the label first shows is never laid out.
    const bool shown = isVisible();
    const QRect before = shown ? inkRect() : QRect();
    caption_ = caption;
    laidOut_.reset();
    if (shown)
        update(before | inkRect());
}

void CaptionLabel::setCaptionAlignment(Qt::Alignment horizontal)
{
    horizontal_ = horizontal & Qt::AlignHorizontal_Mask;
    update();
}

QPointF CaptionLabel::origin()
{
    // As a QLabel places one line: the free width shared by the alignment.
    const double free = width() - laidOut().size().width();
    const double x = horizontal_ & Qt::AlignRight ? free : horizontal_ & Qt::AlignHCenter ? free / 2 : 0;
    return {x, 0};
}

QRect CaptionLabel::inkRect()
{
    if (caption_.isEmpty())
        return {};
    // Glyphs may reach a pixel beyond their advance on either side.
    const QPointF at = origin();
    const QSizeF size = laidOut().size();
    const QRect box(int(std::floor(at.x())) - 1, int(std::floor(at.y())) - 1, int(std::ceil(size.width())) + 3,
                    int(std::ceil(size.height())) + 2);
    return box & rect();
}

void CaptionLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawStaticText(origin(), laidOut());
}

void CaptionLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        recent_.clear();
        laidOut_.reset();
        update();
    }
    QLabel::changeEvent(event);
}

}  // namespace host
