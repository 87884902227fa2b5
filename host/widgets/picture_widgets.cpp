// SPDX-License-Identifier: MIT
#include "picture_widgets.h"

#include "host/picture_box.h"
#include "picture_accessibility.h"

#include <QMouseEvent>
#include <QPainter>

namespace host {

PictureFrame::PictureFrame(QWidget* parent) : QWidget(parent) {}

void PictureFrame::paintEvent(QPaintEvent*)
{
    // A sunken frame: dark above and left, light below and right.
    QPainter painter(this);
    const QPalette& p = palette();
    const int w = width(), h = height();
    // The fills overlap at the corners and the later one wins: the light lines, drawn last in the
    // outer ring, take the top right and bottom left pixels.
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

PictureCanvas::PictureCanvas(QWidget* parent, PictureBox& owner) : QWidget(parent), owner_(owner)
{
    // paintEvent fills the exposed rectangle from the image, so Qt need not paint a background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is held; with it they also come
    // with a button state of 0.
    setMouseTracking(true);
}

void PictureCanvas::drew(const QRect& area)
{
    const QRect where = area.isNull() ? rect() : area;
    inked_ |= where;
    changed(where);
}

void PictureCanvas::cleared()
{
    // The repaint must be asked for before the record is emptied, since inked_ is the area that
    // loses its drawing.
    changed(inked_);
    inked_ = QRect();
}

void PictureCanvas::changed(const QRect& area)
{
    const QRect wanted = area.intersected(rect());
    // An area off the canvas, or one inside what is already requested, needs no new request.
    if (wanted.isEmpty() || requested_.contains(wanted))
        return;
    // This is a bounding rectangle, not a region: 10 by 10 areas at (0,0) and (90,90) make one
    // request of 100 by 100.
    requested_ |= wanted;
    update(requested_);
}

void PictureCanvas::paintEvent(QPaintEvent* event)
{
    // From here on a drawing call has to ask for a repaint again; if the old request stayed,
    // changed() would drop it as already covered.
    requested_ = QRect();
    const QImage& image = owner_.persistentImage();
    QPainter painter(this);
    // The source rectangle is in the image's device pixels: at a ratio of 2, an exposed 20 by 10
    // at (10,5) is read as 40 by 20 at (20,10).
    painter.drawImage(event->rect(), image, QRectF(QPointF(event->rect().topLeft()) * image.devicePixelRatio(),
                                                   QSizeF(event->rect().size()) * image.devicePixelRatio()));
}

void PictureFrame::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void PictureFrame::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void PictureCanvas::recordText(const QString& text, const QRectF& box)
{
    printed_.push_back({text, box});
    // The version wraps from the largest value to 1, which keeps it from being 0.
    textsVersion_ = textsVersion_ == ~0u ? 1 : textsVersion_ + 1;
    printedTextsChanged(parentWidget());
}

void PictureCanvas::clearTexts()
{
    // Clearing an empty record is no change: the version stays and no news goes out.
    if (printed_.empty())
        return;
    printed_.clear();
    textsVersion_ = textsVersion_ == ~0u ? 1 : textsVersion_ + 1;
    printedTextsChanged(parentWidget());
}

static int buttonOf(Qt::MouseButtons buttons)
{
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
    const QPointF at = event->position();
    owner_.raiseMouse(owner_.mouseDown_, buttonOf(event->button()), shiftOf(event->modifiers()), at.x(), at.y());
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    // A move reports the buttons held, so left and right together give 3; a press or release
    // reports the one button that caused it.
    owner_.raiseMouse(owner_.mouseMove_, buttonOf(event->buttons()), shiftOf(event->modifiers()), at.x(), at.y());
}

void PictureCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    owner_.raiseMouse(owner_.mouseUp_, buttonOf(event->button()), shiftOf(event->modifiers()), at.x(), at.y());
}

}  // namespace host
