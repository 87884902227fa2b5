// SPDX-License-Identifier: MIT
#pragma once
// The members every control shares: its name, its outer box in the
// container's scale units, visibility and stacking.

#include "container.h"
#include "handlers.h"
#include "layout.h"
#include "numeric.h"

#include <memory>
#include <string>
#include <string_view>

namespace host {

namespace internal {
struct ControlWidget;
}

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return name_; }

    // The outer box, in the container's units, from its inner top left corner.
    float Left() const { return left_; }
    float Top() const { return top_; }
    float Width() const { return width_; }
    float Height() const { return height_; }
    void setLeft(float value);
    void setTop(float value);
    void setWidth(float value);
    void setHeight(float value);
    void Move(float left, float top, float width, float height);

    bool Visible() const;
    void setVisible(bool visible);

    // 0 brings the control in front of its siblings, 1 sends it behind them.
    void ZOrder(Int16 position = 0);

    // A property read by its name at run time ("Left", "ScaleWidth", "hdc", ...),
    // for callers holding a generic reference. An unknown name is a run-time
    // error.
    virtual double property(std::string_view name) const;

protected:
    // The control of layout row `row` in `container`, shown by `widget`,
    // which the runtime made for it.
    Control(const ControlRow& row, const internal::ControlWidget& widget, const Container& container);

    // Places the widget anew from the box; derived classes call it once
    // their widget is ready, and again when the container's scale changes.
    virtual void place();

private:
    friend struct internal::Access;
    // Attaches the handler of `event`; false when this class has no such
    // event or the handler's signature does not fit it.
    virtual bool bindEvent(std::string_view event, const Handler& handler);

    std::string name_;
    std::unique_ptr<internal::ControlWidget> widget_;
    const Container* container_;
    float left_, top_, width_, height_;
};

}  // namespace host
