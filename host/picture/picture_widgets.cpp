// SPDX-License-Identifier: MIT
#include "picture_widgets.h"

#include "image_rows.h"
#include "picture_accessibility.h"

#include <QMouseEvent>
#include <QPainter>

#include <map>

namespace host {

// Shows a picture as a sunken frame around a canvas, which paints an image supplied by its
// listener. The canvas notes in picture coordinates where something was drawn, and adds origin_,
// the picture's corner on the widget, to repaint little more than that. Mouse events go the other
// way, with origin_ taken off before the listener gets them. Texts and the table are kept beside
// the pixels, and a change to them is passed on to screen readers.
PictureFrame::PictureFrame(QWidget* parent) : QWidget(parent) {}

void PictureFrame::setWhole(const QRect& whole)
{
    if (whole == whole_)
        return;
    // The old edges must be taken before whole_ changes, or the former border would stay on
    // screen.
    const QRegion before = edges();
    whole_ = whole;
    update(before + edges());
}

QRegion PictureFrame::edges() const
{
    return QRegion(whole_) - QRegion(whole_.adjusted(border, border, -border, -border));
}

void PictureFrame::paintEvent(QPaintEvent*)
{
    // A sunken frame: dark above and left, light below and right.
    QPainter painter(this);
    // whole_ may start outside the widget, at (-20, 0) say; its left edge is then cut off, not
    // drawn at the widget's side.
    painter.translate(whole_.topLeft());
    const QPalette& p = palette();
    const int w = whole_.width(), h = whole_.height();
    painter.fillRect(0, 0, w, 1, p.color(QPalette::Mid));
    painter.fillRect(0, 0, 1, h, p.color(QPalette::Mid));
    const QColor inner = hasFocus() ? p.color(QPalette::Highlight) : p.color(QPalette::Shadow);
    painter.fillRect(1, 1, w - 2, 1, inner);
    painter.fillRect(1, 1, 1, h - 2, inner);
    painter.fillRect(0, h - 1, w, 1, p.color(QPalette::Light));
    painter.fillRect(w - 1, 0, 1, h, p.color(QPalette::Light));
    painter.fillRect(1, h - 2, w - 2, 1, p.color(QPalette::Midlight));
    painter.fillRect(w - 2, 1, 1, h - 2, p.color(QPalette::Midlight));
}

PictureCanvas::PictureCanvas(QWidget* parent, Listener listener) : QWidget(parent), listener_(std::move(listener))
{
    // Qt no longer erases the background first, so paintEvent has to cover all of the region it is
    // given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void PictureCanvas::setView(const QRect& geometry, QPoint origin, QSize whole)
{
    whole_ = whole;
    const QPoint moved = origin - origin_;
    const bool still = geometry == this->geometry();
    if (!moved.isNull()) {
        // Read while origin_ still has its old value, so that the places the drawing leaves are
        // repainted too.
        const QRegion before = inkedRegion();
        origin_ = origin;
        // Children keep their place on the picture: when the origin goes from (0, 0) to (-20, 0),
        // a child at x 50 moves to 30.
        for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->move(child->pos() + moved);
        if (still)
            update(before + inkedRegion());
    }
    if (!still) {
        setGeometry(geometry);
        if (!moved.isNull())
            update();
    }
}

void PictureCanvas::drew(const QRect& area)
{
    const QRect where = area.isNull() ? QRect(QPoint(), whole_) : area;
    // Widened first, so that when the list is full the single rectangle replacing it includes this
    // area as well.
    inkedBounds_ |= where;
    if (inked_.size() < inkedAreas)
        inked_.push_back(where);
    else
        inked_.assign(1, inkedBounds_);
    inkedImage_.reset();
    changed(where.translated(origin_));
}

void PictureCanvas::cleared()
{
    // Must come before the bounds are reset. setBackColor calls drew() first, so a new colour
    // repaints the whole picture.
    changed(inkedBounds_.translated(origin_));
    inked_.clear();
    inkedBounds_ = QRect();
    inkedImage_.reset();
}

void PictureCanvas::refitted() { changed(rect()); }

namespace {

// `region` in a few rectangles, each the bounds of its parts that start in
// one band of rows: a repaint pays for every rectangle of its region, and a
// slanting line drawn in small boxes makes a region of hundreds.
QRegion inBands(const QRegion& region)
{
    constexpr int bandHeight = 16;
    std::map<int, QRect> bands;
    // Parts starting at rows 17 and 30 share band 1, one at row 33 goes to band 2. The result may
    // cover more than the region, never less.
    for (const QRect& part : region)
        bands[part.top() / bandHeight] |= part;
    QRegion banded;
    for (const auto& [band, bounds] : bands)
        banded += bounds;
    return banded;
}

}  // namespace

QRegion PictureCanvas::inkedRegion() const
{
    if (!inkedImage_) {
        QRegion inked;
        for (const QRect& area : inked_)
            inked += area;
        inkedImage_ = inBands(inked);
    }
    // The cache holds picture coordinates, so a moved origin does not spoil it.
    return inkedImage_->translated(origin_) & rect();
}

void PictureCanvas::changed(const QRect& area)
{
    const QRect wanted = area.intersected(rect());
    if (wanted.isEmpty() || requested_.contains(wanted))
        return;
    // One rectangle grows until the next paint: 10 by 10 areas at (0, 0) and (90, 90) ask for 100
    // by 100.
    requested_ |= wanted;
    update(requested_);
}

void PictureCanvas::paintEvent(QPaintEvent* event)
{
    requested_ = QRect();
    const QImage& image = listener_.image();
    QPainter painter(this);
    if (copyImageRows(painter, event->region(), image, origin_))
        return;
    // Where the rows cannot be copied straight, each part of the region on
    // its own, clipped to it: Qt copies an image into a rectangle at the
    // speed of memory, but passes a region of many parts through its general
    // path, and a tall one through its threads.
    const double dpr = image.devicePixelRatio();
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        // The source is in image pixels: at ratio 1.5 and origin (-10, 0), an area at (20, 10)
        // reads from (45, 15).
        painter.drawImage(area, image, QRectF(QPointF(area.topLeft() - origin_) * dpr, QSizeF(area.size()) * dpr));
    }
}

void PictureFrame::focusInEvent(QFocusEvent* event)
{
    // The inner edge's colour depends on the focus.
    update();
    QWidget::focusInEvent(event);
}

void PictureFrame::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void PictureCanvas::textsChanged()
{
    // Zero is skipped when the counter wraps.
    textsVersion_ = textsVersion_ == ~0u ? 1 : textsVersion_ + 1;
    printedTextsChanged(parentWidget());
}

void PictureCanvas::recordText(const QString& text, const QRectF& box)
{
    printed_.push_back({text, box});
    textsChanged();
}

void PictureCanvas::clearTexts()
{
    // Clearing a picture without texts or table sends no news.
    if (printed_.empty() && !table_)
        return;
    printed_.clear();
    table_.reset();
    textsChanged();
}

void PictureCanvas::setTable(std::optional<Table> table)
{
    table_ = std::move(table);
    textsChanged();
}

// The point is passed on as it is, in the picture's own units, while mouse events carry logical
// pixels.
void PictureCanvas::click(QPointF at) { listener_.click(at); }

static int buttonOf(Qt::MouseButtons buttons)
{
    // Buttons held together add up: left and right give 3.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
        (buttons & Qt::MiddleButton ? 4 : 0);
}

static int shiftOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
        (modifiers & Qt::AltModifier ? 4 : 0);
}

void PictureCanvas::mousePressEvent(QMouseEvent* event)
{
    listener_.mouse(Mouse::Down, buttonOf(event->button()), shiftOf(event->modifiers()),
                    event->position() - QPointF(origin_));
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event)
{
    // A move reports all buttons held, 0 for none; press and release report just the one that
    // changed.
    listener_.mouse(Mouse::Move, buttonOf(event->buttons()), shiftOf(event->modifiers()),
                    event->position() - QPointF(origin_));
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    listener_.mouse(Mouse::Up, buttonOf(event->button()), shiftOf(event->modifiers()),
                    event->position() - QPointF(origin_));
}

ResizeWatch::ResizeWatch(QWidget* watched, std::function<void()> resized) : resized_(std::move(resized))
{
    watched->installEventFilter(this);
}

bool ResizeWatch::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        resized_();
    // The event goes on to the watched widget, which still has to handle its own resize.
    return false;
}

}  // namespace host
