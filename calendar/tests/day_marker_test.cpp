// SPDX-License-Identifier: MIT
#include "calendar_fixture.h"

namespace {

TEST_F(CalendarTest, MarkTodayFramesValidDaysOnly)
{
    show(2004, 9);
    host::Int16 one = 1, thirty = 30, zero = 0, thirtyOne = 31;
    form->MarkToday(one);
    expectMarkerAt(3, 1);
    EXPECT_FLOAT_EQ(form->control<host::Shape>("Shape1").Left(), float(1529.0625 - form->TextWidth(u"1") / 3));
    EXPECT_FLOAT_EQ(form->control<host::Shape>("Shape1").Top(), 452.8125f);
    EXPECT_FLOAT_EQ(form->control<host::Shape>("Shape1").Height(), float(form->TextHeight(u"H") * 1.1));
    form->MarkToday(thirty);
    expectMarkerAt(4, 5);
    form->MarkToday(zero);
    form->MarkToday(thirtyOne);
    expectMarkerAt(4, 5);
}

struct PickRow {
    double x, y;
    int day;  // 0: nothing marked
};

TEST_F(CalendarTest, APressPicksTheDayUnderIt)
{
    // clang-format off
    const PickRow rows[] = {
        {1600, 500, 1},             // inside the cell of 1
        {1529.0625, 452.8125, 1},   // the top left corner of the text " 1"
        {1529.0625 - 0.2 * 436.875, 452.8125 - 0.1 * 301.875, 1},  // the pick area's corner, inclusive
        {100, 800, 4},              // left margin of the second week: the Saturday before
        {3300, 500, 5},             // right of Saturday in the first week: the Sunday after
        {1965.9375, 1660.3125, 30},
        {1600, 300, 0},             // the weekday row
        {600, 500, 0},              // empty cell before the 1st
        {2500, 1700, 0},            // empty cell after the 30th
    };
    // clang-format on
    for (const PickRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "," << row.y);
        show(2004, 9);
        host::Int16 park = 15;
        form->MarkToday(park);
        form->GetDay(row.x, row.y);
        const int day = row.day ? row.day : 15;
        const int k = 4 + day - 2;
        expectMarkerAt(k % 7, k / 7 + 1);
    }
}

TEST_F(CalendarTest, AnyButtonPicksThroughTheMarker)
{
    show(2004, 9);
    host::Int16 one = 1;
    form->MarkToday(one);
    // The press lands on the marker itself, over day 1; the picture takes it.
    // Day 8's cell is one row lower: (1529.0625 + 30, 754.6875 + 60) twips.
    QWidget* canvas = host::testing::window(*form)->findChild<QWidget*>("Picture1.canvas");
    QWindow* window = host::testing::window(*form)->windowHandle();
    const QPoint inPicture(int((1529.0625 + 30) / 15), int((754.6875 + 60) / 15));
    QTest::mouseClick(window, Qt::RightButton, {}, canvas->mapTo(host::testing::window(*form), inPicture));
    expectMarkerAt(3, 2);
    const QPoint onMarker(int((1529.0625 + 30) / 15), int((452.8125 + 60) / 15));
    QTest::mouseClick(window, Qt::MiddleButton, {}, canvas->mapTo(host::testing::window(*form), onMarker));
    expectMarkerAt(3, 1);
}

}  // namespace
