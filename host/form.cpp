// SPDX-License-Identifier: MIT
#include "host/form.h"

#include "default_font.h"
#include "first_paint.h"
#include "host/command_button.h"
#include "host/label.h"
#include "host/picture_box.h"
#include "host/scroll_bar.h"
#include "host/shape.h"
#include "internal/access.h"
#include "run_handler.h"
#include "units.h"
#include "widgets/close_keys.h"
#include "widgets/form_window.h"
#include "widgets/wheel.h"
#include "widgets/window_identity.h"

#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

// Converts names from the UTF-8 layout table to UTF-16 for error messages. The length is passed
// explicitly because a string_view need not end in a null character.
Text textOf(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())).toStdU16String(); }

// Position and size are numbers within the table's bounds, sizes not negative.
bool placeable(const ControlRow& row)
{
    auto within = [](float v) { return std::fabs(v) <= maxTableLength; };  // false for NaN
    return within(row.left) && within(row.top) && within(row.width) && within(row.height) && row.width >= 0 &&
        row.height >= 0;
}

// Rounds to the nearest pixel: at 15 twips to a pixel, 1000 twips are 66.67 pixels and become 67.
// formRow() has already refused NaN and out-of-range sizes through placeable() before present()
// calls this.
int pixels(float twips) { return int(std::lround(units::toPixels(twips))); }

// Both scroll bar kinds yield a ScrollBar, which firstBar() relies on for its static_cast. A
// second Form row leaves the switch and ends in the throw.
std::unique_ptr<Control> makeControl(const ControlRow& row, const Container& container)
{
    switch (row.kind) {
    case ControlClass::CommandButton:
        return std::make_unique<CommandButton>(row, container);
    case ControlClass::Label:
        return std::make_unique<Label>(row, container);
    case ControlClass::PictureBox:
        return std::make_unique<PictureBox>(row, container);
    case ControlClass::Shape:
        return std::make_unique<Shape>(row, container);
    case ControlClass::HScrollBar:
    case ControlClass::VScrollBar:
        return std::make_unique<ScrollBar>(row, container);
    case ControlClass::Form:
        break;
    }
    throw errors::invalidLayout(u"フォームは先頭の行だけです: " + textOf(row.name));
}

}  // namespace

// The form's window is the runtime's window of a form, under a name of the
// form's own.
class Form::Window : public FormWindow {
public:
    using FormWindow::FormWindow;
};

namespace {

// The first row, which describes the form itself.
const ControlRow& formRow(const Layout& layout)
{
    // The emptiness test has to come first, since front() on an empty table is undefined.
    if (layout.empty() || layout.front().kind != ControlClass::Form)
        throw errors::invalidLayout(u"先頭の行はフォームです");
    const ControlRow& self = layout.front();
    if (!placeable(self))
        throw errors::invalidLayout(u"フォームの大きさ");
    return self;
}

// Names, titles and sizes the window as the form's row says.
void present(FormWindow& window, const ControlRow& self)
{
    window.setObjectName(QString::fromUtf8(self.name.data(), qsizetype(self.name.size())));
    nameWindowClass(&window);
    window.setFont(defaultFont());
    window.setWindowTitle(QString::fromStdU16String(Text(self.caption)));
    // The row's size becomes the inner size, the one ScaleWidth() and ScaleHeight() report;
    // Width() and Height() add the frame.
    window.resize(pixels(self.width), pixels(self.height));
}

// The tab order follows the tab indexes of the table; Tab passes over a
// control without one. The first in the order takes the focus.
void orderTabs(const Layout& layout, const std::vector<std::unique_ptr<Control>>& controls)
{
    std::vector<std::pair<int, QWidget*>> order;
    // Row 0 is the form, so row i belongs to controls[i - 1]. The other loops over the table
    // depend on the same offset.
    for (size_t i = 1; i < layout.size(); ++i) {
        QWidget* widget = internal::Access::widget(*controls[i - 1]);
        // A picture takes the focus only as a place in the tab order.
        if (layout[i].kind == ControlClass::PictureBox && layout[i].tabIndex >= 0)
            widget->setFocusPolicy(Qt::StrongFocus);
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        // Clearing only the TabFocus bit lets a widget whose policy allows it still take the focus
        // by a click.
        if (layout[i].tabIndex >= 0)
            order.emplace_back(layout[i].tabIndex, widget);
        else
            widget->setFocusPolicy(Qt::FocusPolicy(widget->focusPolicy() & ~Qt::TabFocus));
    }
    // The sort is stable so that controls sharing a tab index keep their order in the table.
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // setTabOrder links one pair at a time, so the chain is built front to back: indexes 2, 0, 1
    // give the links 0 to 1, then 1 to 2.
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    if (!order.empty())
        order.front().second->setFocus();
}

// The first scroll bar of `kind` placed on the form itself, which a wheel
// turned over the form moves.
ScrollBar* firstBar(const Layout& layout, const std::vector<std::unique_ptr<Control>>& controls, ControlClass kind)
{
    const std::string_view self = layout.front().name;
    for (size_t i = 1; i < layout.size(); ++i)
        if (layout[i].kind == kind && (layout[i].container.empty() || layout[i].container == self))
            return static_cast<ScrollBar*>(controls[i - 1].get());
    return nullptr;
}

}  // namespace

// Keeps a reference to the table, so the table must outlive the form. The window comes first
// because controls are placed inside it; tab order and wheel bars come last because they look
// through the finished controls_. Handlers are attached later by connect(), and open() shows the
// window.
Form::Form(const Layout& layout) : layout_(layout)
{
    const ControlRow& self = formRow(layout);
    // These callbacks capture this, which works because a Form can be neither copied nor moved. A
    // resize or paint arriving during construction raises nothing, as open_ is still false.
    window_ = std::make_unique<Window>(FormWindow::Listener{
        .resized = [this] { raiseResize(); },
        .needsPaint = [this] { raisePaint(); },
        .closing = [this](bool& accept) { close(accept); },
    });
    present(*window_, self);
    for (size_t i = 1; i < layout.size(); ++i)
        addControl(layout[i]);
    orderTabs(layout, controls_);
    addCloseKeys(window_.get());
    wheelVertical_ = firstBar(layout, controls_, ControlClass::VScrollBar);
    wheelHorizontal_ = firstBar(layout, controls_, ControlClass::HScrollBar);
    listenToWheel(window_.get(), [this](int up, int left) { turnWheel(up, left); });
}

void Form::addControl(const ControlRow& row)
{
    const std::string_view self = layout_.front().name;
    // find() sees just the controls added so far, which is enough: of two rows with one name, the
    // second is refused.
    if (row.name.empty() || row.name == self || find(row.name))
        throw errors::invalidLayout(u"名前が重複しているか空です: " + textOf(row.name));
    if (!placeable(row))
        throw errors::invalidLayout(u"位置か大きさが不正です: " + textOf(row.name));
    const Container* container = this;
    if (!row.container.empty() && row.container != self) {
        // An unknown name, a picture box listed further down and a control of another class all
        // give null here, so a container's row must precede the rows inside it.
        container = dynamic_cast<PictureBox*>(find(row.container));
        if (!container)
            throw errors::invalidLayout(u"コンテナがありません: " + textOf(row.container));
    }
    controls_.push_back(makeControl(row, *container));
    QWidget* widget = internal::Access::widget(*controls_.back());
    widget->setAccessibleDescription(QString::fromStdU16String(Text(row.description)));
    if (!row.accessibleName.empty())
        widget->setAccessibleName(QString::fromStdU16String(Text(row.accessibleName)));
}

// Defined here because Window is an incomplete type in the header. Members go in reverse order of
// declaration, so the controls are destroyed before the window.
Form::~Form() = default;

Control* Form::find(std::string_view name) const
{
    for (const auto& control : controls_)
        if (control->name() == name)
            return control.get();
    return nullptr;
}

// Matches by event name and signature together, and any row left unbound is an error. The handlers
// are copied out of the map, so it need not outlive this call.
void Form::connect(const std::map<std::string_view, Handler>& handlers)
{
    for (size_t i = 0; i < layout_.size(); ++i) {
        for (const EventBinding& binding : layout_[i].events) {
            const auto it = handlers.find(binding.handler);
            if (it == handlers.end())
                throw errors::invalidLayout(u"ハンドラがありません: " + textOf(binding.handler));
            bool bound = false;
            if (i == 0) {
                const Handler& h = it->second;
                const bool action = std::holds_alternative<Action>(h);
                // Null for Unload and MouseWheel, which take other signatures and are tried below.
                // A Load row naming a handler with parameters finds a slot but fits no branch, so
                // it stays unbound and throws.
                Action* slot = binding.event == "Load" ? &load_
                    : binding.event == "Paint"         ? &paint_
                    : binding.event == "Resize"        ? &resize_
                                                       : nullptr;
                if (slot && action) {
                    *slot = std::get<Action>(h);
                    bound = true;
                } else if (binding.event == "Unload" && std::holds_alternative<UnloadAction>(h)) {
                    unload_ = std::get<UnloadAction>(h);
                    bound = true;
                } else if (binding.event == "MouseWheel" && std::holds_alternative<WheelAction>(h)) {
                    wheel_ = std::get<WheelAction>(h);
                    bound = true;
                }
            } else {
                bound = internal::Access::bindEvent(*controls_[i - 1], binding.event, it->second);
            }
            if (!bound)
                throw errors::invalidLayout(u"イベントとハンドラが合いません: " + textOf(binding.event) + u" / " +
                                            textOf(binding.handler));
        }
    }
}

void Form::open()
{
    // Called without runHandler: run() reaches this through Application::open, which reports a
    // run-time error raised by Load.
    if (load_)
        load_();
    // Set after Load and before show(), so size changes made by Load raise no Resize, while the
    // events of the first showing get through.
    open_ = true;
    window_->show();
}

void Form::raisePaint()
{
    if (!open_ || !window_->isVisible() || window_->isMinimized())
        return;
    if (paint_)
        runHandler(paint_);
    // Outside the test for a handler, so that tasks given to afterFirstPaint() also run for a form
    // without a Paint handler.
    internal::firstPaintDone();
}

void Form::raiseResize()
{
    if (resize_ && open_)
        runHandler(resize_);
}

// A MouseWheel handler takes the wheel over entirely: the bars stay still and sideways turns are
// dropped. Without one, the bars receive the raw amounts, not whole notches.
void Form::turnWheel(int up, int left)
{
    if (wheel_) {
        // A fine-grained wheel turns in parts of a notch: they add up.
        constexpr int notch = 120;
        wheelTurned_ += up;
        // Three turns of 50 add up to 150, giving one notch with 30 carried over; -150 gives -1
        // and -30, as division truncates toward zero. The clamp keeps the count within the
        // handler's Int16.
        const int notches = std::clamp(wheelTurned_ / notch, -32768, 32767);
        wheelTurned_ %= notch;
        if (notches != 0)
            runHandler([&] { wheel_(notches); });
        return;
    }
    if (wheelVertical_ && up != 0)
        runHandler([&] { wheelVertical_->turnWheel(up); });
    if (wheelHorizontal_ && left != 0)
        runHandler([&] { wheelHorizontal_->turnWheel(left); });
}

void Form::close(bool& accept)
{
    // Starts at 0 so that a form without an Unload handler closes. Any other value left by the
    // handler, positive or negative, keeps the window open.
    Int16 cancel = 0;
    if (unload_)
        runHandler([&] { unload_(cancel); });
    accept = cancel == 0;
}

Text Form::Caption() const { return window_->windowTitle().toStdU16String(); }
void Form::setCaption(const Text& caption) { window_->setWindowTitle(QString::fromStdU16String(caption)); }

float Form::Width() const { return float(units::toTwips(window_->outerWidth())); }
float Form::Height() const { return float(units::toTwips(window_->outerHeight())); }
float Form::ScaleWidth() const { return float(units::toTwips(window_->width())); }
float Form::ScaleHeight() const { return float(units::toTwips(window_->height())); }

float Form::TextWidth(const Text& text) const
{
    constexpr size_t kept = 256;
    // The cache is emptied whole once it holds 256 texts, before the lookup, so it never grows
    // beyond that. Entries hold for one font: nothing here drops them if the default font changes.
    if (textWidths_.size() >= kept)
        textWidths_.clear();
    // One lookup both finds and inserts; fresh is true when the text was not there and its width
    // must still be measured.
    auto [it, fresh] = textWidths_.try_emplace(text);
    if (fresh)
        it->second = float(units::toTwips(defaultFontMetrics().horizontalAdvance(QString::fromStdU16String(text))));
    return it->second;
}

float Form::TextHeight(const Text& text) const
{
    // Counts line breaks plus one, so an empty text is one line high, "a\nb" is two, and a
    // trailing break adds a line.
    const auto lines = std::count(text.begin(), text.end(), u'\n') + 1;
    return float(units::toTwips(defaultFontMetrics().height() * double(lines)));
}

double Form::unitsPerPixel() const { return units::twipsPerPixel; }
// The zero offset makes control positions count from the window's inner top left corner.
internal::Inside Form::inside() const { return {window_.get(), QPoint()}; }

}  // namespace host
