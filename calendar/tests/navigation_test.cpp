// SPDX-License-Identifier: MIT
#include "calendar_fixture.h"

namespace {

struct StepRow {
    int year, month;
    const char* button;
    const char16_t* heading;
    int col, row;  // the marked day's cell; -1: the marker does not move
};

TEST_F(CalendarTest, ButtonsStepOneMonthAndMarkTheFirstOrLastDay)
{
    // clang-format off
    const StepRow rows[] = {
        {2004, 9, "Command1", u"2004年8月", 2, 5},     // marks 31
        {2004, 9, "Command2", u"2004年10月", 5, 1},    // marks 1
        {2004, 3, "Command1", u"2004年2月", 0, 5},     // marks 29
        {2005, 3, "Command1", u"2005年2月", 1, 5},     // marks 28
        {2004, 12, "Command2", u"2005年1月", 6, 1},    // marks 1
        {2004, 1, "Command1", u"2003年12月", 3, 5},    // marks 31
        {1900, 3, "Command1", u"1900年2月", 3, 5},     // 1900 has no 29 February: marks 28
        {1, 2, "Command1", u"1年1月", 3, 5},           // marks 31
        {9998, 12, "Command2", u"9999年1月", 5, 1},    // marks 1
        {9999, 11, "Command2", u"9999年12月", 3, 1},   // the last month shown is reached: marks 1
        {9999, 12, "Command1", u"9999年11月", 2, 5},   // and left: marks 30
        {1, 1, "Command2", u"1年2月", 4, 1},           // the first month shown is left: marks 1
        {1, 1, "Command1", u"1年1月", -1, -1},         // the first month shown: nothing happens
        {9999, 12, "Command2", u"9999年12月", -1, -1}, // the last month shown: nothing happens
    };
    // clang-format on
    for (const StepRow& row : rows) {
        SCOPED_TRACE(utf8(row.heading));
        show(row.year, row.month);
        host::Int16 park = 10;
        form->MarkToday(park);
        const int parkedK = form->FirstWd.value() + 10 - 2;
        click(row.button);
        EXPECT_EQ(heading(), row.heading);
        if (row.col >= 0)
            expectMarkerAt(row.col, row.row);
        else
            expectMarkerAt(parkedK % 7, parkedK / 7 + 1);
    }
}

TEST_F(CalendarTest, TwelveStepsForwardAndBackReturn)
{
    show(2004, 9);
    for (int i = 0; i < 12; ++i)
        click("Command2");
    EXPECT_EQ(heading(), u"2005年9月");
    for (int i = 0; i < 12; ++i)
        click("Command1");
    EXPECT_EQ(heading(), u"2004年9月");
    EXPECT_EQ(form->NavDate, u"2004/09/30");
}

// Steps reuse what earlier drawing prepared (pens, laid-out texts): a month
// reached by steps must look as when it was drawn first.
TEST_F(CalendarTest, MonthReachedBySteppingLooksAsDrawnFromScratch)
{
    show(2004, 9);
    auto& picture = form->control<host::PictureBox>("Picture1");
    const QImage fresh = host::testing::persistentImage(picture).copy();
    for (const char* button : {"Command2", "Command2", "Command1", "Command1"})
        click(button);
    EXPECT_EQ(heading(), u"2004年9月");
    EXPECT_TRUE(host::testing::persistentImage(picture) == fresh);
}

// Each step repaints only part of the window: what it leaves on the screen
// must match the window painted whole.
TEST_F(CalendarTest, WindowAfterEachStepMatchesTheWindowPaintedWhole)
{
    show(2004, 9);
    const QImage before = host::testing::shownPixels(*form);
    ASSERT_FALSE(before.isNull());
    ASSERT_TRUE(before == host::testing::freshPixels(*form));
    for (const char* button : {"Command2", "Command2", "Command2", "Command1", "Command1", "Command1", "Command1"}) {
        click(button);
        SCOPED_TRACE(utf8(heading()));
        EXPECT_TRUE(host::testing::shownPixels(*form) == host::testing::freshPixels(*form));
    }
    EXPECT_FALSE(host::testing::shownPixels(*form) == before);
}

}  // namespace
