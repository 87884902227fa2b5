// SPDX-License-Identifier: MIT
// The mouse wheel over the calendar's window steps the month as the buttons do.
#include "calendar_fixture.h"

#include <QApplication>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <vector>

namespace {

struct WheelRow {
    const char* name;
    const char* over;           // the widget under the pointer
    std::vector<QPoint> turns;  // angle deltas, one event each
    const char16_t* heading;    // shown after them, from 2004年9月
    int col, row;               // the framed day's cell; -1: the frame did not move
};

TEST_F(CalendarTest, WheelNotchesStepTheMonth)
{
    // clang-format off
    const WheelRow rows[] = {
        {"DownStepsOnToTheFirst", "Picture1.canvas", {{0, -120}}, u"2004年10月", 5, 1},
        {"UpStepsBackToTheLast", "Picture1.canvas", {{0, 120}}, u"2004年8月", 2, 5},
        {"OverAButton", "Command2", {{0, 120}}, u"2004年8月", 2, 5},
        {"OverTheHeading", "Label1", {{0, -120}}, u"2004年10月", 5, 1},
        {"ThreeNotchesInOneTurn", "Picture1.canvas", {{0, -360}}, u"2004年12月", 3, 1},
        {"HalfNotchesAddUp", "Picture1.canvas", {{0, -60}, {0, -60}}, u"2004年10月", 5, 1},
        {"BackAndForthCancel", "Picture1.canvas", {{0, 120}, {0, -120}}, u"2004年9月", 3, 1},
        {"SidewaysDoesNothing", "Picture1.canvas", {{120, 0}}, u"2004年9月", -1, -1},
        // Last: the half notch stays with the form, toward the next turn.
        {"HalfANotchDoesNothing", "Picture1.canvas", {{0, -60}}, u"2004年9月", -1, -1},
    };
    // clang-format on
    for (const WheelRow& row : rows) {
        SCOPED_TRACE(row.name);
        show(2004, 9);
        host::Int16 park = 15;
        form->MarkToday(park);
        QWidget* target = host::testing::window(*form)->findChild<QWidget*>(row.over);
        ASSERT_NE(target, nullptr);
        const QPointF at(5, 5);
        for (QPoint angle : row.turns) {
            QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // As from the window system: it goes up from the widget under
            // the pointer to the first that takes it.
            QSpontaneKeyEvent::setSpontaneous(&wheel);
            qApp->notify(target, &wheel);
        }
        EXPECT_EQ(heading(), row.heading);
        if (row.col >= 0)
            expectMarkerAt(row.col, row.row);
        else
            expectMarkerAt(3, 3);
    }
}

}  // namespace
