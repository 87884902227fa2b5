// SPDX-License-Identifier: MIT
#include "picture_box.h"

#include "default_font.h"
#include "device_context_registry.h"
#include "internal/access.h"
#include "internal/text_images.h"
#include "run_handler.h"
#include "runtime_error.h"
#include "units.h"
#include "widgets/key_down.h"
#include "widgets/picture_widgets.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Keeps a control's persistent image and shows it through a frame widget with a canvas inside.
// Print, Line and Cls convert scale units to logical pixels, draw into the image with one painter
// shared by successive calls, tell the text-image store what they touched, so that it copies a
// text only onto plain background, and tell the canvas what to repaint. place() fits the widgets
// to the container and ends in fitImage(), which grows the image with the canvas. Whatever
// replaces the image or hands it out must end the painter first.
QColor qcolor(Color c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

constexpr Int16 scaleTwips = 1;
constexpr Int16 scalePixels = 3;
constexpr Int16 lineOption = 4;
constexpr int boxFlag = 32;

// Tells the canvas where a line was drawn, as a chain of small boxes along
// it: a long slanting line does not count as all the area it crosses.
void inkLine(PictureCanvas& canvas, const QLineF& line)
{
    constexpr double piece = 32;  // logical pixels along the longer axis
    constexpr int mostPieces = 128;
    const double length = std::max(std::abs(line.dx()), std::abs(line.dy()));
    // A line spanning 100 by 40 pixels gives ceil(100 / 32) = 4 boxes of 25 by 10. A line of no
    // length still gets one box, and beyond 4096 pixels the 128 pieces grow longer instead of more
    // numerous.
    const int pieces = std::clamp(int(std::ceil(length / piece)), 1, mostPieces);
    for (int i = 0; i < pieces; ++i) {
        const QRectF box = QRectF(line.pointAt(double(i) / pieces), line.pointAt(double(i + 1) / pieces)).normalized();
        // A horizontal line at y = 10 has a box of no height; the extra pixel on each side turns
        // it into rows 9 and 10.
        canvas.drew(box.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

}  // namespace

struct PictureBox::LaidOutText {
    QStaticText text;
    double advance = 0;
    double height = 0;  // of the line
};

PictureBox::PictureBox(const ControlRow& row, const Container& container)
    : Control(std::string(row.name), new PictureFrame(internal::Access::innerWidget(container)), &container, row.left,
              row.top, row.width, row.height),
      image_(std::make_unique<QImage>()),
      textImages_(std::make_unique<internal::TextImages>()),
      backColor_(row.backColor.value_or(rgb(0xF0, 0xF0, 0xF0))),
      hdc_(registerDeviceContext(*this))
{
    canvas_ = new PictureCanvas(widget(), *this);
    canvas_->setObjectName(widget()->objectName() + QStringLiteral(".canvas"));
    // The container's size decides how much of the picture shows, so each resize places it again.
    // The first place() below needs canvas_ and creates the image, which is null until then.
    containerWatch_ = std::make_unique<ResizeWatch>(widget()->parentWidget(), [this] { place(); });
    place();
}

PictureBox::~PictureBox() { unregisterDeviceContext(hdc_); }

void PictureBox::raiseMouse(const MouseAction& action, int button, int shift, double x, double y)
{
    if (!action)
        return;
    // The position arrives in logical pixels, while handlers expect the current scale's units.
    const double unit = unitsPerPixel();
    const float scaledX = float(x * unit), scaledY = float(y * unit);
    runHandler([&] { action(button, shift, scaledX, scaledY); });
}

double PictureBox::devicePixelRatio() const { return widget()->devicePixelRatioF(); }

double PictureBox::unitsPerPixel() const
{
    // In pixel mode a unit is a device pixel: at a ratio of 1.5, a canvas 100 logical pixels wide
    // has a ScaleWidth of 150.
    return scaleMode_ == scalePixels ? devicePixelRatio() : units::twipsPerPixel;
}

QWidget* PictureBox::innerWidget() const { return canvas_; }

PictureBox::Offset PictureBox::innerOrigin() const { return {canvas_->origin().x(), canvas_->origin().y()}; }

void PictureBox::setScaleMode(Int16 mode)
{
    if (mode != scaleTwips && mode != scalePixels)
        throw errors::invalidCall();
    // The print position keeps its numbers, which from here on are read in the new unit.
    scaleMode_ = mode;
}

float PictureBox::ScaleWidth() const { return float(canvasWidth_ * unitsPerPixel()); }
float PictureBox::ScaleHeight() const { return float(canvasHeight_ * unitsPerPixel()); }

namespace {

// The part of `whole` inside `around`; all of it when none of it is.
QRect shownPart(const QRect& whole, const QRect& around)
{
    const QRect shown = whole.intersected(around);
    return shown.isEmpty() ? whole : shown;
}

}  // namespace

void PictureBox::place()
{
    // The widgets cover what shows of the picture in its container; the
    // frame's and the canvas's corners may lie outside them.
    QWidget* frame = widget();
    const QRect whole = placedRect();
    // For example, a 200 by 100 picture at x = -30 in a large container shows 170 pixels of its
    // width. The frame moves to x = 0 and its whole starts at -30; the canvas starts at -28, shows
    // 168 of its 196 pixels, and gets the origin (-28, 0).
    const QRect shown = shownPart(whole, frame->parentWidget()->rect());
    frame->setGeometry(shown);
    static_cast<PictureFrame*>(frame)->setWhole(whole.translated(-shown.topLeft()));
    const int b = PictureFrame::border;
    canvasWidth_ = std::max(0, whole.width() - 2 * b);
    canvasHeight_ = std::max(0, whole.height() - 2 * b);
    const QRect canvasWhole(whole.topLeft() - shown.topLeft() + QPoint(b, b), QSize(canvasWidth_, canvasHeight_));
    const QRect canvasShown = shownPart(canvasWhole, QRect(QPoint(), shown.size()));
    canvas_->setView(canvasShown, canvasWhole.topLeft() - canvasShown.topLeft());
    // Comes last because it sizes the image from the canvas width and height set above.
    fitImage();
}

QPainter& PictureBox::painter()
{
    // One painter serves a run of drawing calls, and ends before the image
    // is shown or handed out.
    if (!painter_) {
        // The font is set once per painter, but the pen is left over from the previous call, so
        // each drawing call has to see to its own pen.
        painter_ = std::make_unique<QPainter>(image_.get());
        painter_->setFont(defaultFont());
    }
    return *painter_;
}

void PictureBox::finishDrawing() { painter_.reset(); }

void PictureBox::fitImage()
{
    // The painter points at the image that is replaced below.
    finishDrawing();
    const double dpr = devicePixelRatio();
    QSize size(int(std::ceil(canvasWidth_ * dpr)), int(std::ceil(canvasHeight_ * dpr)));
    // The image keeps what was drawn on it: a canvas that comes out a pixel
    // narrower where its edges round otherwise, or that shrinks with its
    // window, leaves the image as large as it was.
    if (image_->devicePixelRatio() == dpr)
        size = size.expandedTo(image_->size());
    // Since the size never shrinks at an unchanged scale, a smaller canvas ends here with its
    // image untouched.
    if (image_->size() == size && image_->devicePixelRatio() == dpr)
        return;
    // A new image is all back colour, so texts may be copied into it. A change of scale resamples
    // the pixels, and the tracked device-pixel areas no longer fit. Mere growth needs neither: old
    // pixels keep their places and the added area is back colour.
    if (image_->isNull())
        textImages_->cleared(qcolor(backColor_));
    else if (image_->devicePixelRatio() != dpr)
        textImages_->spoiled();
    QImage fitted(size, QImage::Format_RGB32);
    fitted.setDevicePixelRatio(dpr);
    fitted.fill(qcolor(backColor_));
    if (!image_->isNull()) {
        QPainter painter(&fitted);
        // Both images carry their own ratio, so the drawing keeps its logical size when the scale
        // changes.
        painter.drawImage(QPointF(0, 0), *image_);
    }
    *image_ = std::move(fitted);
    canvas_->refitted();
}

void PictureBox::setBackColor(Color color)
{
    // Cls() repaints only where something was drawn, but a new colour changes the untouched pixels
    // too. Marking the whole canvas first makes the clear cover it.
    if (color != backColor_)
        canvas_->drew();
    backColor_ = color;
    Cls();
}

void PictureBox::Cls()
{
    // The image is written in place: the painter drawing on it may go on.
    textImages_->clear(*image_, qcolor(backColor_));
    currentX_ = 0;
    currentY_ = 0;
    canvas_->clearTexts();
    canvas_->cleared();
}

void PictureBox::Print(const Text& text)
{
    const double unit = unitsPerPixel();
    QPainter& p = painter();
    // The reference holds only until the next laidOut() call, which may empty the cache.
    const LaidOutText& laid = laidOut(text);
    const QPointF at(currentX_ / unit, currentY_ / unit);
    const QRect box = textImages_->print(p, *image_, laid.text, at, qcolor(foreColor_), qcolor(backColor_));
    // The image's own scale, which it was fitted to.
    const double dpr = image_->devicePixelRatio();
    canvas_->recordText(laid.text.text(), QRectF(at, QSizeF(laid.advance, laid.height)));
    currentX_ = 0;
    currentY_ = float(currentY_ + laid.height * unit);
    // A null box means the extent is unknown, so the whole canvas counts as drawn. Otherwise
    // device pixels are rounded outward: at ratio 2, pixels 3 to 10 become 1.5 to 5, and so 1 to
    // 5.
    canvas_->drew(box.isNull() ? QRect()
                               : QRectF(QPointF(box.topLeft()) / dpr, QSizeF(box.size()) / dpr).toAlignedRect());
}

const PictureBox::LaidOutText& PictureBox::laidOut(const Text& text)
{
    // Programs print the same few texts again and again (day numbers,
    // weekday names): each is laid out once.
    constexpr size_t kept = 256;
    if (laidOut_.size() >= kept)
        laidOut_.clear();
    auto [it, fresh] = laidOut_.try_emplace(text);
    if (fresh) {
        QStaticText& laid = it->second.text;
        laid.setText(QString::fromStdU16String(text));
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        // Prepared with the painter's own font and no transform, so that drawing can reuse this
        // layout.
        laid.prepare(QTransform(), defaultFont());
        it->second.advance = defaultFontMetrics().horizontalAdvance(laid.text());
        it->second.height = defaultFontMetrics().height();
    }
    return it->second;
}

void PictureBox::Line(Int16 options, float x1, float y1, float x2, float y2, Color)
{
    if ((options.value() & lineOption.value()) == 0)
        throw errors::invalidCall();
    const double unit = unitsPerPixel();
    const QPointF from(x1 / unit, y1 / unit), to(x2 / unit, y2 / unit);
    QPainter& p = painter();
    // A pen of width 0 draws one device pixel wide at any scale.
    p.setPen(QPen(qcolor(foreColor_), 0));
    const QRectF box = QRectF(from, to).normalized();
    // The store gets the full bounding box, even for a slanting line or an outline, so a text
    // printed inside it later is drawn by glyphs, not copied. The canvas gets only the narrow
    // boxes along the lines.
    textImages_->drawnIn(box, devicePixelRatio());
    if (options.value() & boxFlag) {
        p.drawRect(box);
        for (const QLineF& edge :
             {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
              QLineF(box.bottomLeft(), box.bottomRight()), QLineF(box.topLeft(), box.bottomLeft())})
            inkLine(*canvas_, edge);
    } else {
        p.drawLine(from, to);
        inkLine(*canvas_, QLineF(from, to));
    }
    currentX_ = x2;
    currentY_ = y2;
}

double PictureBox::property(std::string_view name) const
{
    if (name == "ScaleWidth")
        return ScaleWidth();
    if (name == "ScaleHeight")
        return ScaleHeight();
    if (name == "hdc")
        return hdc_;
    if (name == "ScaleMode")
        return scaleMode_.value();
    if (name == "BackColor")
        return backColor_;
    if (name == "ForeColor")
        return foreColor_;
    if (name == "AutoRedraw")
        return autoRedraw_ ? True.value() : False.value();
    if (name == "CurrentX")
        return currentX_;
    if (name == "CurrentY")
        return currentY_;
    return Control::property(name);
}

void PictureBox::click(float x, float y)
{
    // The position is already in scale units, so this bypasses raiseMouse(), which would convert
    // it again.
    for (const MouseAction* action : {&mouseDown_, &mouseUp_})
        if (*action)
            runHandler([&] { (*action)(1, 0, x, y); });
}

void PictureBox::describeTable(const Text& name, const std::vector<Text>& headings, const std::vector<TableCell>& cells)
{
    PictureCanvas::Table table{.name = QString::fromStdU16String(name), .headings = {}, .cells = {}};
    for (const Text& heading : headings)
        table.headings.push_back(QString::fromStdU16String(heading));
    const double unit = unitsPerPixel();
    for (const TableCell& cell : cells) {
        const QPointF at(cell.x / unit, cell.y / unit);
        // The box of the text printed there, if any.
        QRectF box(at, QSizeF());
        // Finds only texts printed since the last clear, so the table is described after printing.
        // Corners may differ by under half a pixel in total, which absorbs float rounding; of
        // several matches the latest print wins.
        for (const auto& printed : canvas_->printedTexts())
            if ((printed.box.topLeft() - at).manhattanLength() < 0.5)
                box = printed.box;
        table.cells.push_back({cell.row, cell.column, QString::fromStdU16String(cell.name), box, {cell.x, cell.y}});
    }
    canvas_->setTable(std::move(table));
}

bool PictureBox::bindEvent(std::string_view event, const Handler& handler)
{
    if (event == "KeyDown" && std::holds_alternative<KeyAction>(handler)) {
        listenToKeys(widget(), [action = std::get<KeyAction>(handler)](int code, int shift) {
            runHandler([&] { action(code, shift); });
        });
        return true;
    }
    if (!std::holds_alternative<MouseAction>(handler))
        return false;
    // Each mouse event has one slot, so binding again replaces the earlier handler. False tells
    // the caller that the event or handler type was not taken.
    MouseAction* slot = event == "MouseDown" ? &mouseDown_
        : event == "MouseMove"               ? &mouseMove_
        : event == "MouseUp"                 ? &mouseUp_
                                             : nullptr;
    if (!slot)
        return false;
    *slot = std::get<MouseAction>(handler);
    return true;
}

QImage& PictureBox::persistentImage()
{
    // The caller may open a painter of its own, and an image takes one at a time; the next drawing
    // call here starts a new one.
    finishDrawing();
    return *image_;
}

void PictureBox::imageChanged()
{
    // Where the pixels changed is unknown, so text copying stops until the next clear and the
    // whole canvas is repainted.
    textImages_->spoiled();
    canvas_->drew();
}

}  // namespace host
