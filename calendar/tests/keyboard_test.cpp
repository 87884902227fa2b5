// SPDX-License-Identifier: MIT
// The grid's keys, pressed on the focused picture as a user presses them.
#include "calendar_fixture.h"

#include "tests/support/focus.h"

#include <QApplication>

namespace {

class CalendarKeysTest : public CalendarTest {
protected:
    void SetUp() override
    {
        CalendarTest::SetUp();
        host::testing::window(*form)->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(host::testing::window(*form)));
        ASSERT_EQ(test_support::focusName(), "Picture1");
    }

    void frame(int day)
    {
        host::Int16 n = day;
        form->MarkToday(n);
    }

    void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

struct KeyRow {
    const char* name;
    int year, month, framed;  // the month shown and the day framed before the key
    Qt::Key key;
    const char16_t* heading;  // the month shown after it
    int col, row;             // the framed day's cell after it
};

TEST_F(CalendarKeysTest, KeysMoveTheFrameWithinTheMonthAndStepIt)
{
    // clang-format off
    const KeyRow rows[] = {
        {"RightFramesTheNextDay", 2004, 9, 1, Qt::Key_Right, u"2004年9月", 4, 1},      // 2
        {"LeftFramesTheDayBefore", 2004, 9, 15, Qt::Key_Left, u"2004年9月", 2, 3},     // 14
        {"RightFromSaturdayToSunday", 2004, 9, 4, Qt::Key_Right, u"2004年9月", 0, 2},  // 5
        {"DownFramesAWeekLater", 2004, 9, 10, Qt::Key_Down, u"2004年9月", 5, 3},       // 17
        {"UpFramesAWeekEarlier", 2004, 9, 10, Qt::Key_Up, u"2004年9月", 5, 1},         // 3
        {"LeftOfTheFirstStays", 2004, 9, 1, Qt::Key_Left, u"2004年9月", 3, 1},         // 1
        {"RightOfTheLastStays", 2004, 9, 30, Qt::Key_Right, u"2004年9月", 4, 5},       // 30
        {"DownPastTheLastStays", 2004, 9, 24, Qt::Key_Down, u"2004年9月", 5, 4},       // 24
        {"UpBeforeTheFirstStays", 2004, 9, 7, Qt::Key_Up, u"2004年9月", 2, 2},         // 7
        {"HomeFramesTheFirst", 2004, 2, 20, Qt::Key_Home, u"2004年2月", 0, 1},         // 1
        {"EndFramesTheLast", 2004, 2, 3, Qt::Key_End, u"2004年2月", 0, 5},             // 29
        {"PageUpStepsBackToTheLast", 2004, 9, 15, Qt::Key_PageUp, u"2004年8月", 2, 5}, // 31
        {"PageDownStepsOnToTheFirst", 2004, 9, 15, Qt::Key_PageDown, u"2004年10月", 5, 1},
        {"PageUpIntoTheYearBefore", 2004, 1, 15, Qt::Key_PageUp, u"2003年12月", 3, 5},  // 31
        {"PageUpAtTheFirstMonthStays", 1, 1, 15, Qt::Key_PageUp, u"1年1月", 1, 3},      // 15
        {"PageDownAtTheLastMonthStays", 9999, 12, 15, Qt::Key_PageDown, u"9999年12月", 3, 3},
    };
    // clang-format on
    for (const KeyRow& row : rows) {
        SCOPED_TRACE(row.name);
        show(row.year, row.month);
        frame(row.framed);
        press(row.key);
        EXPECT_EQ(heading(), row.heading);
        expectMarkerAt(row.col, row.row);
    }
}

// After a repaint on the 31st the frame may sit where September has no day.
TEST_F(CalendarKeysTest, ArrowFromAFrameOnNoDayFramesTheFirst)
{
    show(2004, 10);
    frame(31);  // Sunday of the sixth week: past September's 30th
    show(2004, 9);
    press(Qt::Key_Left);
    expectMarkerAt(3, 1);
}

TEST_F(CalendarKeysTest, OtherKeysLeaveTheGridAlone)
{
    show(2004, 9);
    frame(15);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Return})
        press(key);
    EXPECT_EQ(heading(), u"2004年9月");
    expectMarkerAt(3, 3);
}

}  // namespace
