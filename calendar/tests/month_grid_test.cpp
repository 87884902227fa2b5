// SPDX-License-Identifier: MIT
#include "calendar_fixture.h"

namespace {

// The grid place a day must take: column 0 is Sunday, and row 0 holds the weekday names, so weeks
// start at row 1.
struct Cell {
    int day, col, row;
    Ink ink;
};

struct MonthRow {
    int year, month;
    const char16_t* heading;
    // Calender writes the wrapped date back through its reference parameters: month 13 of 2004
    // must return as month 1 of 2005.
    int wrappedYear, wrappedMonth;
    int firstWd, dayCount;
    std::vector<Cell> cells;                 // where some days stand, in which ink
    std::vector<std::pair<int, int>> empty;  // cells without a number
};

TEST_F(CalendarTest, MonthsAreDrawnInTheirColumnsAndColours)
{
    // clang-format off
    const MonthRow rows[] = {
        {2004, 9, u"2004年9月", 2004, 9, 4, 30,
         {{1, 3, 1, Ink::Black}, {4, 6, 1, Ink::Blue}, {5, 0, 2, Ink::Red}, {26, 0, 5, Ink::Red},
          {25, 6, 4, Ink::Blue}, {30, 4, 5, Ink::Black}},
         {{2, 1}, {5, 5}, {0, 6}, {7, 1}}},
        {2004, 8, u"2004年8月", 2004, 8, 1, 31, {{1, 0, 1, Ink::Red}, {31, 2, 5, Ink::Black}}, {{3, 5}}},
        {2005, 1, u"2005年1月", 2005, 1, 7, 31,
         {{1, 6, 1, Ink::Blue}, {30, 0, 6, Ink::Red}, {31, 1, 6, Ink::Black}}, {{0, 1}, {2, 6}}},
        {2004, 2, u"2004年2月", 2004, 2, 1, 29, {{29, 0, 5, Ink::Red}}, {{1, 5}}},
        {2005, 2, u"2005年2月", 2005, 2, 3, 28, {{28, 1, 5, Ink::Black}}, {{2, 5}}},
        {2004, 13, u"2005年1月", 2005, 1, 7, 31, {{1, 6, 1, Ink::Blue}}, {}},
        {2004, 0, u"2003年12月", 2003, 12, 2, 31, {{31, 3, 5, Ink::Black}}, {{4, 5}}},
    };
    // clang-format on
    for (const MonthRow& row : rows) {
        SCOPED_TRACE(utf8(row.heading));
        // Fresh copies for each row, since Calender may change both and the table is const.
        host::Int16 y = row.year, m = row.month;
        form->Calender(y, m);
        EXPECT_EQ(y.value(), row.wrappedYear);
        EXPECT_EQ(m.value(), row.wrappedMonth);
        EXPECT_EQ(heading(), row.heading);
        EXPECT_EQ(form->FirstWd.value(), row.firstWd);
        EXPECT_EQ(form->DayCount.value(), row.dayCount);
        for (const Cell& cell : row.cells)
            EXPECT_EQ(inkAt(cell.col, cell.row), cell.ink) << "day " << cell.day;
        // All rows draw on the same form, so a blank cell also proves that the month before was
        // erased: (3, 5) is empty in August 2004 but held September's 29 just before.
        for (const auto& [col, row_] : row.empty)
            EXPECT_EQ(inkAt(col, row_), Ink::None) << "cell " << col << "," << row_;
        // The weekday row: 日 red, 月 to 金 black, 土 blue.
        EXPECT_EQ(inkAt(0, 0), Ink::Red);
        for (int col = 1; col <= 5; ++col)
            EXPECT_EQ(inkAt(col, 0), Ink::Black);
        EXPECT_EQ(inkAt(6, 0), Ink::Blue);
        // Column 7 lies to the right of Saturday, where no weekday name belongs.
        EXPECT_EQ(inkAt(7, 0), Ink::None);
    }
}

TEST_F(CalendarTest, CellsComeFromThePictureSize)
{
    // Half sizes are exactly half a cell: 436.875 / 2 = 218.4375.
    EXPECT_FLOAT_EQ(form->CellW, 436.875f);
    EXPECT_FLOAT_EQ(form->CellH, 301.875f);
    EXPECT_FLOAT_EQ(form->HalfW, 218.4375f);
    EXPECT_FLOAT_EQ(form->HalfH, 150.9375f);
}

TEST_F(CalendarTest, StartsOnSeptember2004WithTheButtonsCaptioned)
{
    // No month is requested here, so the heading comes from starting the form alone.
    EXPECT_EQ(heading(), u"2004年9月");
    EXPECT_EQ(form->control<host::CommandButton>("Command1").Caption(), u"－");
    EXPECT_EQ(form->control<host::CommandButton>("Command2").Caption(), u"＋");
    EXPECT_EQ(form->Caption(), u"Form1");
    EXPECT_FLOAT_EQ(form->ScaleWidth(), 3495);
    EXPECT_FLOAT_EQ(form->ScaleHeight(), 2640);
}

TEST_F(CalendarTest, EveryRepaintReturnsToSeptember2004AndMarksToday)
{
    // Leaves September first; otherwise the return after the repaint would prove nothing.
    click("Command2");
    click("Command2");
    ASSERT_EQ(heading(), u"2004年11月");
    host::testing::raisePaint(*form);
    EXPECT_EQ(heading(), u"2004年9月");
    const int today = host::today().day().value();
    // September has no 31st, and MarkToday ignores a day outside the month, so on a 31st only the
    // heading is checked.
    if (today <= 30) {
        // Zero-based cell index: 4 is the weekday of 1 September 2004, and 2 is taken off because
        // weekday and day both count from 1. The 15th gives 17, so column 3, row 3.
        const int k = 4 + today - 2;
        expectMarkerAt(k % 7, k / 7 + 1);
    }
}

}  // namespace
