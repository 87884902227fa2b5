// SPDX-License-Identifier: MIT
#include "host/control.h"

#include "host/runtime_error.h"
#include "internal/access.h"

#include <QString>
#include <QWidget>

#include <cmath>

namespace host {

// Stores the layout's numbers without placing the widget; a derived constructor such as
// CommandButton's calls place() itself. The container is kept as a pointer and must outlive the
// control.
Control::Control(const ControlRow& row, const internal::ControlWidget& widget, const Container& container)
    : name_(std::string(row.name)),
      widget_(std::make_unique<internal::ControlWidget>(widget)),
      container_(&container),
      left_(row.left),
      top_(row.top),
      width_(row.width),
      height_(row.height)
{
    widget_->widget->setObjectName(QString::fromStdString(name_));
}

Control::~Control() = default;

// The four setters go through Move, so each gets its size check and placement.
void Control::setLeft(float value) { Move(value, top_, width_, height_); }
void Control::setTop(float value) { Move(left_, value, width_, height_); }
void Control::setWidth(float value) { Move(left_, top_, value, height_); }
void Control::setHeight(float value) { Move(left_, top_, width_, value); }

void Control::Move(float left, float top, float width, float height)
{
    // Checked before anything is stored, so a rejected call leaves the control as it was. A size
    // of zero is allowed.
    if (width < 0 || height < 0)
        throw errors::invalidCall();
    // The values are kept in units, unrounded, so repeated moves do not pile up pixel rounding.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    place();
}

QRect internal::Access::placedRect(const Control& control)
{
    // Both edges are rounded, so neighbouring controls that share an edge in
    // units share it in pixels too.
    const double unit = control.container_->unitsPerPixel();
    auto pixel = [unit](double v) { return int(std::lround(v / unit)); };
    const int x0 = pixel(control.left_), y0 = pixel(control.top_);
    // At 15 units per pixel, a control at 100 with width 100 spans pixels 7 to 13, and its
    // neighbour at 200 starts at 13. Rounding the width by itself would give 7 and overlap by one.
    const int x1 = pixel(double(control.left_) + control.width_), y1 = pixel(double(control.top_) + control.height_);
    return QRect(x0, y0, x1 - x0, y1 - y0).translated(control.container_->inside().origin);
}

void Control::place() { widget_->widget->setGeometry(internal::Access::placedRect(*this)); }

// isHidden tells the control's own state: one in a window not yet shown still counts as visible,
// which isVisible would deny.
bool Control::Visible() const { return !widget_->widget->isHidden(); }
void Control::setVisible(bool visible) { widget_->widget->setVisible(visible); }

void Control::ZOrder(Int16 position)
{
    // Zero brings the control to the front; any other value sends it to the back.
    if (position == 0)
        widget_->widget->raise();
    else
        widget_->widget->lower();
}

// Names are compared exactly, case included, and each value is returned as a double, Visible too.
double Control::property(std::string_view name) const
{
    if (name == "Left")
        return left_;
    if (name == "Top")
        return top_;
    if (name == "Width")
        return width_;
    if (name == "Height")
        return height_;
    if (name == "Visible")
        return Visible() ? True.value() : False.value();
    throw errors::memberNotFound(QString::fromUtf8(name.data(), qsizetype(name.size())).toStdU16String());
}

// The base accepts no events; a control that has some overrides this, as CommandButton does for
// Click.
bool Control::bindEvent(std::string_view, const Handler&) { return false; }

}  // namespace host
