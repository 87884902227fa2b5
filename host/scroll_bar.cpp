// SPDX-License-Identifier: MIT
#include "host/scroll_bar.h"

#include "host/runtime_error.h"
#include "internal/access.h"
#include "run_handler.h"
#include "widgets/bar_keys.h"
#include "widgets/styled_scroll_bar.h"
#include "widgets/wheel.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace host {

namespace {

Qt::Orientation orientationOf(const ControlRow& row)
{
    return row.kind == ControlClass::VScrollBar ? Qt::Vertical : Qt::Horizontal;
}

QScrollBar* barOf(const ScrollBar& bar) { return static_cast<QScrollBar*>(internal::Access::widget(bar)); }

// How far `key` moves a bar, toward the Max end; negative back toward 0.
int distanceOf(BarKey key, const ScrollBar& bar)
{
    const int small = bar.SmallChange().value(), large = bar.LargeChange().value();
    const int span = std::abs(int(bar.Max().value()));
    switch (key) {
    case BarKey::StepBack:
        return -small;
    case BarKey::StepOn:
        return small;
    case BarKey::PageBack:
        return -large;
    case BarKey::PageOn:
        return large;
    case BarKey::Start:
        return -span;
    case BarKey::End:
        return span;
    }
    return 0;
}

}  // namespace

ScrollBar::ScrollBar(const ControlRow& row, const Container& container)
    : Control(row, {new StyledScrollBar(orientationOf(row), internal::Access::innerWidget(container))}, container)
{
    showRange();
    QScrollBar* bar = barOf(*this);
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [this](int value) { userMoved(value); });
    bar->setFocusPolicy(Qt::StrongFocus);
    const bool vertical = orientationOf(row) == Qt::Vertical;
    // Screen readers tell the role and the value; the name gives the direction.
    bar->setAccessibleName(vertical ? QStringLiteral("縦") : QStringLiteral("横"));
    listenToWheel(bar, [this, vertical](int up, int left) {
        // A vertical wheel also moves a horizontal bar, as over its track.
        const int delta = vertical ? up : (left != 0 ? left : up);
        runHandler([&] { turnWheel(delta); });
    });
    listenToBarKeys(bar, [this](BarKey key) { runHandler([&] { moveToward(distanceOf(key, *this)); }); });
    place();
}

void ScrollBar::showRange()
{
    QScrollBar* bar = barOf(*this);
    const QSignalBlocker quiet(bar);
    const int low = std::min(0, int(max_.value()));
    const int high = std::max(0, int(max_.value()));
    // With a negative Max the value 0 still sits at the left or top end.
    // Qt repaints the whole bar on every call of setInvertedAppearance, so
    // it is called only when the direction turns.
    const bool inverted = max_ < 0;
    if (bar->invertedAppearance() != inverted) {
        bar->setInvertedAppearance(inverted);
        bar->setInvertedControls(inverted);
    }
    bar->setRange(low, high);
    bar->setValue(value_.value());
    bar->setSingleStep(smallChange_.value());
    bar->setPageStep(largeChange_.value());
}

void ScrollBar::setValue(Int16 value)
{
    // Max may be the lower end: with Max -50, -20 is accepted and 20 raises error 5.
    const Int16 low = std::min(Int16(0), max_), high = std::max(Int16(0), max_);
    if (value < low || value > high)
        throw errors::invalidCall();
    if (value == value_)
        return;
    // Field and widget are both up to date before Change runs, so the handler reads the new value
    // and may set Value again. It is called without runHandler, so an error in it reaches the
    // statement that set Value.
    value_ = value;
    showRange();
    if (change_)
        change_();
}

void ScrollBar::setMax(Int16 max)
{
    max_ = max;
    const Int16 low = std::min(Int16(0), max_), high = std::max(Int16(0), max_);
    // Value 50 with a new Max of 30 becomes 30; with a new Max of -20 the range is -20 to 0 and it
    // becomes 0. Both raise Change.
    const Int16 pulled = std::clamp(value_, low, high);
    // Compared before value_ is overwritten, since afterwards the old value is gone.
    const bool moved = pulled != value_;
    value_ = pulled;
    showRange();
    if (moved && change_)
        change_();
}

void ScrollBar::setSmallChange(Int16 step)
{
    // Zero is accepted; turnWheel allows for a LargeChange of 0.
    if (step < 0)
        throw errors::invalidCall();
    smallChange_ = step;
    showRange();
}

void ScrollBar::setLargeChange(Int16 step)
{
    if (step < 0)
        throw errors::invalidCall();
    largeChange_ = step;
    showRange();
}

void ScrollBar::turnWheel(int delta)
{
    constexpr int notch = 120;
    constexpr int stepsPerNotch = 3;
    // Three turns of 50 add up to 150: one notch is used and 30 stays. Division and remainder both
    // keep the sign, so -150 gives -1 notch and leaves -30.
    wheelRest_ += delta;
    const int notches = wheelRest_ / notch;
    wheelRest_ %= notch;
    if (notches == 0)
        return;
    // A LargeChange of 0 would cap every notch at nothing, so SmallChange becomes the cap instead.
    const int large = largeChange_ > 0 ? largeChange_.value() : smallChange_.value();
    // The cap applies to each notch: SmallChange 2 with LargeChange 10 moves 6, with LargeChange 4
    // it moves 4. The minus sign is there because a positive turn goes toward 0, a positive
    // distance toward Max.
    moveToward(-notches * std::min(stepsPerNotch * int(smallChange_.value()), large));
}

void ScrollBar::moveToward(int distance)
{
    // The top or left end is 0 whatever the sign of Max: a positive distance
    // moves toward Max.
    const int low = std::min(0, int(max_.value())), high = std::max(0, int(max_.value()));
    // With Max -100 and Value -30, a distance of 10 gives -40, nearer to Max.
    const int direction = max_ < 0 ? -1 : 1;
    // Sum and clamp are done in int, so 32767 + 32767 cannot wrap before narrowing. The result
    // lies within the range setValue accepts.
    setValue(Int16(std::clamp(int(value_.value()) + direction * distance, low, high)));
}

void ScrollBar::userMoved(int value)
{
    // The widget already shows the new value, so only the field is updated here, and showRange is
    // not needed.
    if (value == value_.value())
        return;
    value_ = value;
    if (change_)
        runHandler(change_);
}

double ScrollBar::property(std::string_view name) const
{
    if (name == "Value")
        return value_.value();
    if (name == "Max")
        return max_.value();
    return Control::property(name);
}

bool ScrollBar::bindEvent(std::string_view event, const Handler& handler)
{
    // False tells the caller that nothing was bound: another event name, or a handler that is not
    // an Action. A later binding replaces the earlier one.
    if (event != "Change" || !std::holds_alternative<Action>(handler))
        return false;
    change_ = std::get<Action>(handler);
    return true;
}

}  // namespace host
