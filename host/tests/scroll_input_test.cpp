// SPDX-License-Identifier: MIT
// The mouse wheel and the keys move scroll bars through Value, so their
// Change handlers run: over a bar the bar follows the wheel, over the rest of
// the form the form's own bars do.
#include "desk_form.h"
#include "host/testing/widgets.h"

#include "host/application.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

// Vertical: range 0..1600, a notch is min(3 * 100, 250) = 250.
// Horizontal: range 0..1000, a notch is min(3 * 10, 500) = 30.
std::unique_ptr<DeskForm> formAtMiddle(host::Int16 verticalMax = 1600)
{
    auto form = host::start<DeskForm>();
    form->VScroll1.setMax(verticalMax);
    form->VScroll1.setSmallChange(100);
    form->VScroll1.setLargeChange(250);
    form->VScroll1.setValue(verticalMax > 0 ? 500 : -500);
    form->HScroll1.setMax(1000);
    form->HScroll1.setSmallChange(10);
    form->HScroll1.setLargeChange(500);
    form->HScroll1.setValue(500);
    form->verticalChanges.clear();
    form->horizontalChanges.clear();
    return form;
}

// Where the turn arrives. A turn over the canvas, which takes none, passes
// on to the form window; the toolkit passes on only turns from the window
// system (the end-to-end tests turn the wheel over the canvas), so here the
// turn goes to the window as it arrives there.
enum class Over { Form, VerticalBar, HorizontalBar };

struct WheelRow {
    const char* name;
    Over over;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    host::Int16 verticalMax;
    std::vector<int> verticalChanges, horizontalChanges;
};

// clang-format off
const WheelRow wheelRows[] = {
    {"FormDown", Over::Form, {0, -120}, Qt::NoModifier, 1600, {750}, {}},
    {"FormUp", Over::Form, {0, 120}, Qt::NoModifier, 1600, {250}, {}},
    {"FormShiftDown", Over::Form, {0, -120}, Qt::ShiftModifier, 1600, {}, {530}},
    {"FormTiltLeft", Over::Form, {120, 0}, Qt::NoModifier, 1600, {}, {470}},
    {"FormHalfNotch", Over::Form, {0, -60}, Qt::NoModifier, 1600, {}, {}},
    {"FormFourNotchesStopAtTheEnd", Over::Form, {0, 480}, Qt::NoModifier, 1600, {0}, {}},
    {"VerticalBarUpMovesTheThumbUp", Over::VerticalBar, {0, 120}, Qt::NoModifier, 1600, {250}, {}},
    {"VerticalBarDown", Over::VerticalBar, {0, -120}, Qt::NoModifier, 1600, {750}, {}},
    {"HorizontalBarDownMovesRight", Over::HorizontalBar, {0, -120}, Qt::NoModifier, 1600, {}, {530}},
    {"NegativeRangeUpMovesTowardZero", Over::VerticalBar, {0, 120}, Qt::NoModifier, -1600, {-250}, {}},
};
// clang-format on

TEST(ScrollInput, WheelMovesTheBarsThroughValue)
{
    for (const WheelRow& row : wheelRows) {
        SCOPED_TRACE(row.name);
        auto form = formAtMiddle(row.verticalMax);
        QWidget* target = row.over == Over::Form ? host::testing::window(*form)
            : row.over == Over::VerticalBar      ? host::testing::widget(form->VScroll1)
                                                 : host::testing::widget(form->HScroll1);
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), row.angle, Qt::NoButton, row.modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        EXPECT_EQ(form->verticalChanges, row.verticalChanges);
        EXPECT_EQ(form->horizontalChanges, row.horizontalChanges);
    }
}

struct KeyRow {
    const char* name;
    Qt::Key key;
    int value;
    bool horizontal;
    host::Int16 max;
};

// Both bars start at 500 (-500 in a negative range); a step is 100 (10
// across), a page 250 (500 across).
// clang-format off
const KeyRow keyRows[] = {
    {"Down", Qt::Key_Down, 600, false, 1600},
    {"Up", Qt::Key_Up, 400, false, 1600},
    {"PageDown", Qt::Key_PageDown, 750, false, 1600},
    {"PageUp", Qt::Key_PageUp, 250, false, 1600},
    {"End", Qt::Key_End, 1600, false, 1600},
    {"Home", Qt::Key_Home, 0, false, 1600},
    {"Right", Qt::Key_Right, 510, true, 1600},
    {"Left", Qt::Key_Left, 490, true, 1600},
    {"NegativeRangeDownMovesAwayFromZero", Qt::Key_Down, -600, false, -1600},
    {"NegativeRangeHome", Qt::Key_Home, 0, false, -1600},
};
// clang-format on

TEST(ScrollInput, KeysMoveTheFocusedBar)
{
    for (const KeyRow& row : keyRows) {
        SCOPED_TRACE(row.name);
        auto form = formAtMiddle(row.max);
        host::testing::window(*form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host::testing::window(*form)));
        host::ScrollBar& bar = row.horizontal ? form->HScroll1 : form->VScroll1;
        host::testing::widget(bar)->setFocus();
        QTest::keyClick(host::testing::widget(bar), row.key);
        EXPECT_EQ(bar.Value().value(), row.value);
        EXPECT_EQ(row.horizontal ? form->horizontalChanges : form->verticalChanges, std::vector<int>{row.value});
    }
}

}  // namespace
