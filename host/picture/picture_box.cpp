// SPDX-License-Identifier: MIT
#include "host/picture_box.h"

#include "picture_widgets.h"
#include "text_images.h"

#include "host/default_font.h"
#include "host/internal/access.h"
#include "host/run_handler.h"
#include "host/runtime_error.h"
#include "host/units.h"
#include "host/widgets/key_down.h"

#include "device_context/device_context.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace host {

namespace {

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
    const int pieces = std::clamp(int(std::ceil(length / piece)), 1, mostPieces);
    for (int i = 0; i < pieces; ++i) {
        const QRectF box = QRectF(line.pointAt(double(i) / pieces), line.pointAt(double(i + 1) / pieces)).normalized();
        canvas.drew(box.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

}  // namespace

struct PictureBox::Drawing final : device_context::Image {
    // A printed text laid out once, with its advance, line height and the
    // box of its ink and line in logical pixels.
    struct LaidOutText {
        QStaticText text;
        double advance = 0;
        double height = 0;  // of the line
        QRectF box;         // from the text's top left corner
    };

    Drawing(PictureFrame& pictureFrame, PictureCanvas::Listener listener)
        : frame(pictureFrame),
          canvas(*new PictureCanvas(&frame, std::move(listener))),
          hdc(device_context::registerImage(*this))
    {
        canvas.setObjectName(frame.objectName() + QStringLiteral(".canvas"));
    }
    ~Drawing() { device_context::unregisterImage(hdc); }
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    // What a drawing service writes into.
    device_context::Surface surface() override
    {
        QImage& pixels = persistentImage();
        // From here the service may write anywhere: counted as drawn now,
        // so that nothing it writes is missed should it never end drawing.
        changed();
        return {reinterpret_cast<uint32_t*>(pixels.bits()), pixels.width(), pixels.height(),
                int32_t(pixels.bytesPerLine() / 4)};
    }
    void changed() override
    {
        textImages.spoiled();
        canvas.drew();
    }

    // One painter serves a run of drawing calls, and ends before the image
    // is shown or handed out.
    QPainter& painter()
    {
        if (!painterInUse) {
            painterInUse = std::make_unique<QPainter>(&pixels());
            painterInUse->setFont(defaultFont());
        }
        return *painterInUse;
    }
    void finishDrawing() { painterInUse.reset(); }
    // The image with all drawing done.
    QImage& persistentImage()
    {
        finishDrawing();
        return pixels();
    }
    // The image, made at its fitted size and filled the first time anything
    // draws on it or shows it: a picture sized several times before it is
    // first drawn fills its pixels once.
    QImage& pixels()
    {
        if (unmade) {
            image = QImage(unmade->size, QImage::Format_RGB32);
            image.setDevicePixelRatio(unmade->devicePixelRatio);
            image.fill(unmade->back);
            unmade.reset();
        }
        return image;
    }
    double devicePixelRatio() const { return frame.devicePixelRatioF(); }
    void fitImage(Color back);
    const LaidOutText& laidOut(const Text& text);

    PictureFrame& frame;
    PictureCanvas& canvas;
    int canvasWidth = 0, canvasHeight = 0;  // the whole inner area, in logical pixels
    // Places the picture anew when its container changes size, which
    // changes what shows of it.
    std::unique_ptr<ResizeWatch> containerWatch;
    // The image not yet made: its size, scale and back colour.
    struct Unmade {
        QSize size;
        double devicePixelRatio = 1;
        QColor back;
    };
    std::optional<Unmade> unmade;
    QImage image;
    std::unique_ptr<QPainter> painterInUse;
    std::unordered_map<Text, LaidOutText> laidOutTexts;
    internal::TextImages textImages;
    const int32_t hdc;
};

PictureBox::PictureBox(const ControlRow& row, const Container& container)
    : Control(row, {new PictureFrame(internal::Access::innerWidget(container))}, container),
      backColor_(row.backColor.value_or(rgb(0xF0, 0xF0, 0xF0)))
{
    auto& frame = *static_cast<PictureFrame*>(internal::Access::widget(*this));
    auto mouse = [this](PictureCanvas::Mouse kind, int button, int shift, QPointF at) {
        const MouseAction& action = kind == PictureCanvas::Mouse::Down ? mouseDown_
            : kind == PictureCanvas::Mouse::Move                       ? mouseMove_
                                                                       : mouseUp_;
        if (!action)
            return;
        const double unit = unitsPerPixel();
        const float x = float(at.x() * unit), y = float(at.y() * unit);
        runHandler([&] { action(button, shift, x, y); });
    };
    auto click = [this](QPointF at) {
        for (const MouseAction* action : {&mouseDown_, &mouseUp_})
            if (*action)
                runHandler([&] { (*action)(1, 0, float(at.x()), float(at.y())); });
    };
    drawing_ = std::make_unique<Drawing>(
        frame,
        PictureCanvas::Listener{
            .image = [this]() -> const QImage& { return drawing_->pixels(); }, .mouse = mouse, .click = click});
    drawing_->containerWatch = std::make_unique<ResizeWatch>(frame.parentWidget(), [this] { place(); });
    place();
}

PictureBox::~PictureBox() = default;

int32_t PictureBox::hdc() const { return drawing_->hdc; }

double PictureBox::unitsPerPixel() const
{
    return scaleMode_ == scalePixels ? drawing_->devicePixelRatio() : units::twipsPerPixel;
}

internal::Inside PictureBox::inside() const { return {&drawing_->canvas, drawing_->canvas.origin()}; }

QImage& internal::Access::persistentImage(PictureBox& picture) { return picture.drawing_->persistentImage(); }

void PictureBox::setScaleMode(Int16 mode)
{
    if (mode != scaleTwips && mode != scalePixels)
        throw errors::invalidCall();
    scaleMode_ = mode;
}

float PictureBox::ScaleWidth() const { return float(drawing_->canvasWidth * unitsPerPixel()); }
float PictureBox::ScaleHeight() const { return float(drawing_->canvasHeight * unitsPerPixel()); }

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
    Drawing& d = *drawing_;
    const QRect whole = internal::Access::placedRect(*this);
    const QRect shown = shownPart(whole, d.frame.parentWidget()->rect());
    d.frame.setGeometry(shown);
    d.frame.setWhole(whole.translated(-shown.topLeft()));
    const int b = PictureFrame::border;
    d.canvasWidth = std::max(0, whole.width() - 2 * b);
    d.canvasHeight = std::max(0, whole.height() - 2 * b);
    const QSize inner(d.canvasWidth, d.canvasHeight);
    const QRect canvasWhole(whole.topLeft() - shown.topLeft() + QPoint(b, b), inner);
    const QRect canvasShown = shownPart(canvasWhole, QRect(QPoint(), shown.size()));
    d.canvas.setView(canvasShown, canvasWhole.topLeft() - canvasShown.topLeft(), inner);
    d.fitImage(backColor_);
}

void PictureBox::Drawing::fitImage(Color back)
{
    finishDrawing();
    const double dpr = devicePixelRatio();
    QSize size(int(std::ceil(canvasWidth * dpr)), int(std::ceil(canvasHeight * dpr)));
    const QSize current = unmade ? unmade->size : image.size();
    const double currentRatio = unmade ? unmade->devicePixelRatio : image.devicePixelRatio();
    // The image keeps what was drawn on it: a canvas that comes out a pixel
    // narrower where its edges round otherwise, or that shrinks with its
    // window, leaves the image as large as it was.
    if (currentRatio == dpr)
        size = size.expandedTo(current);
    if (current == size && currentRatio == dpr)
        return;
    if (image.isNull()) {
        // Nothing was drawn yet: the image is made when it is first needed.
        if (!unmade)
            textImages.cleared(qcolor(back));
        unmade = Unmade{size, dpr, unmade ? unmade->back : qcolor(back)};
    } else {
        if (image.devicePixelRatio() != dpr)
            textImages.spoiled();
        QImage fitted(size, QImage::Format_RGB32);
        fitted.setDevicePixelRatio(dpr);
        fitted.fill(qcolor(back));
        QPainter copier(&fitted);
        copier.drawImage(QPointF(0, 0), image);
        copier.end();
        image = std::move(fitted);
    }
    canvas.refitted();
}

void PictureBox::setBackColor(Color color)
{
    if (color != backColor_)
        drawing_->canvas.drew();
    backColor_ = color;
    Cls();
}

void PictureBox::Cls()
{
    // The image is written in place: the painter drawing on it may go on.
    Drawing& d = *drawing_;
    d.textImages.clear(d.pixels(), qcolor(backColor_));
    currentX_ = 0;
    currentY_ = 0;
    d.canvas.clearTexts();
    d.canvas.cleared();
}

void PictureBox::Print(const Text& text)
{
    Drawing& d = *drawing_;
    const double unit = unitsPerPixel();
    QPainter& p = d.painter();
    const Drawing::LaidOutText& laid = d.laidOut(text);
    const QPointF at(currentX_ / unit, currentY_ / unit);
    QImage& image = d.pixels();
    const QRect box = d.textImages.print(p, image, {laid.text, laid.box}, at, qcolor(foreColor_), qcolor(backColor_));
    // The image's own scale, which it was fitted to.
    const double dpr = image.devicePixelRatio();
    d.canvas.recordText(laid.text.text(), QRectF(at, QSizeF(laid.advance, laid.height)));
    currentX_ = 0;
    currentY_ = float(currentY_ + laid.height * unit);
    d.canvas.drew(box.isNull() ? QRect()
                               : QRectF(QPointF(box.topLeft()) / dpr, QSizeF(box.size()) / dpr).toAlignedRect());
}

const PictureBox::Drawing::LaidOutText& PictureBox::Drawing::laidOut(const Text& text)
{
    // Programs print the same few texts again and again (day numbers,
    // weekday names): each is laid out once.
    constexpr size_t kept = 256;
    if (laidOutTexts.size() >= kept)
        laidOutTexts.clear();
    auto [it, fresh] = laidOutTexts.try_emplace(text);
    if (fresh) {
        QStaticText& laid = it->second.text;
        laid.setText(QString::fromStdU16String(text));
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        laid.prepare(QTransform(), defaultFont());
        const QFontMetricsF& metrics = defaultFontMetrics();
        it->second.advance = metrics.horizontalAdvance(laid.text());
        it->second.height = metrics.height();
        it->second.box = metrics.boundingRect(laid.text()).translated(0, metrics.ascent()) |
            QRectF(0, 0, it->second.advance, it->second.height);
    }
    return it->second;
}

void PictureBox::Line(Int16 options, float x1, float y1, float x2, float y2, Color)
{
    if ((options.value() & lineOption.value()) == 0)
        throw errors::invalidCall();
    Drawing& d = *drawing_;
    const double unit = unitsPerPixel();
    const QPointF from(x1 / unit, y1 / unit), to(x2 / unit, y2 / unit);
    QPainter& p = d.painter();
    p.setPen(QPen(qcolor(foreColor_), 0));
    const QRectF box = QRectF(from, to).normalized();
    d.textImages.drawnIn(box, d.devicePixelRatio());
    if (options.value() & boxFlag) {
        p.drawRect(box);
        for (const QLineF& edge :
             {QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
              QLineF(box.bottomLeft(), box.bottomRight()), QLineF(box.topLeft(), box.bottomLeft())})
            inkLine(d.canvas, edge);
    } else {
        p.drawLine(from, to);
        inkLine(d.canvas, QLineF(from, to));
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
        return hdc();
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
        for (const auto& printed : drawing_->canvas.printedTexts())
            if ((printed.box.topLeft() - at).manhattanLength() < 0.5)
                box = printed.box;
        table.cells.push_back({cell.row, cell.column, QString::fromStdU16String(cell.name), box, {cell.x, cell.y}});
    }
    drawing_->canvas.setTable(std::move(table));
}

bool PictureBox::bindEvent(std::string_view event, const Handler& handler)
{
    if (event == "KeyDown" && std::holds_alternative<KeyAction>(handler)) {
        listenToKeys(&drawing_->frame, [action = std::get<KeyAction>(handler)](int code, int shift) {
            runHandler([&] { action(code, shift); });
        });
        return true;
    }
    if (!std::holds_alternative<MouseAction>(handler))
        return false;
    MouseAction* slot = event == "MouseDown" ? &mouseDown_
        : event == "MouseMove"               ? &mouseMove_
        : event == "MouseUp"                 ? &mouseUp_
                                             : nullptr;
    if (!slot)
        return false;
    *slot = std::get<MouseAction>(handler);
    return true;
}

}  // namespace host
