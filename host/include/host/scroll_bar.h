// SPDX-License-Identifier: MIT
#pragma once
// Horizontal and vertical scroll bars with 16-bit values.
//
// The range runs between 0 and Max, and Max may be negative (the range then
// runs from Max up to 0). Setting Value, or a Max that no longer admits the
// current Value (which then moves to the nearer end), raises Change inside
// that statement, and only when the value really changed. A change by the
// user raises Change as an event of its own.
//
// The bar takes the keyboard focus; arrows, Page Up and Page Down, Home and
// End move it. A wheel turn over the bar, or one the form hands it, moves it
// through Value: a notch toward the top or left by three SmallChange steps,
// at most one LargeChange.

#include "control.h"
#include "layout.h"

namespace host {

class ScrollBar : public Control {
public:
    ScrollBar(const ControlRow& row, const Container& container);

    Int16 Value() const { return value_; }
    void setValue(Int16 value);

    Int16 Max() const { return max_; }
    void setMax(Int16 max);

    Int16 SmallChange() const { return smallChange_; }
    void setSmallChange(Int16 step);
    Int16 LargeChange() const { return largeChange_; }
    void setLargeChange(Int16 step);

    // Wheel turns over the bar or handed on by its form, in eighths of a
    // degree (120 a notch), positive toward the top or left end; a part of
    // a notch waits for the next turn.
    void turnWheel(int delta);

    double property(std::string_view name) const override;

private:
    bool bindEvent(std::string_view event, const Handler& handler) override;
    void showRange();
    void userMoved(int value);
    // Moves by `distance` toward the Max end, a negative distance back toward
    // 0, stopping at the ends; through Value.
    void moveToward(int distance);

    Int16 value_ = 0;
    Int16 max_ = 32767;
    Int16 smallChange_ = 1;
    Int16 largeChange_ = 1;
    Action change_;
    int wheelRest_ = 0;
};

using HScrollBar = ScrollBar;
using VScrollBar = ScrollBar;

}  // namespace host
