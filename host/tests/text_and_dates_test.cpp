// SPDX-License-Identifier: MIT
#include "host/dates.h"
#include "host/runtime_error.h"
#include "host/text.h"

#include <QString>

#include <gtest/gtest.h>

using host::Date;

namespace {

// Checks the text helpers and the Date type against fixed results. Text positions start at one and
// formatting fills two kinds of placeholder. Dates are built from year, month and day with
// carries, then checked for weekday, for their text and for reading that text back, and finally at
// the limits of the year range.
TEST(Text, PositionsCountFromOne)
{
    // The match is the fifth character, so the result can go straight to left() as a count that
    // includes it; 0 means not found.
    EXPECT_EQ(host::instr(u"2004年9月", u"年"), 5);
    EXPECT_EQ(host::instr(u"2004", u"年"), 0);
    EXPECT_EQ(host::left(u"2004年9月", 5), u"2004年");
    EXPECT_EQ(host::left(u"abc", 0), u"");
    EXPECT_EQ(host::left(u"abc", 9), u"abc");
    EXPECT_EQ(host::mid(u"2004年9月", 6), u"9月");
    // A start just past the last character gives empty text, not an error.
    EXPECT_EQ(host::mid(u"abc", 4), u"");
}

TEST(Text, FormatPatterns)
{
    // clang-format off
    const std::tuple<double, std::u16string, std::u16string> rows[] = {
        {2004, u"##年", u"2004年"}, {9, u"##月", u"9月"},  {12, u"##月", u"12月"}, {-5, u"##年", u"-5年"},
        {1, u"@@", u" 1"},          {9, u"@@", u" 9"},     {31, u"@@", u"31"},     {123, u"@@", u"123"},
    };
    // clang-format on
    for (const auto& [value, pattern, out] : rows)
        EXPECT_EQ(host::format(value, pattern), out);
}

// The inputs may lie outside the calendar, while text is the date after carrying. Weekdays count
// from Sunday as 1 to Saturday as 7.
struct DateRow {
    int year, month, day;
    int weekday;
    const char16_t* text;
};

TEST(Dates, WeekdaysAndCarries)
{
    // clang-format off
    const DateRow rows[] = {
        {2004, 9, 1, 4, u"2004/09/01"},  {2004, 8, 1, 1, u"2004/08/01"},   {2005, 1, 1, 7, u"2005/01/01"},
        {1, 1, 1, 2, u"0001/01/01"},     {2000, 2, 29, 3, u"2000/02/29"},  {2004, 13, 1, 7, u"2005/01/01"},
        {2004, 0, 31, 4, u"2003/12/31"}, {2004, 3, 0, 1, u"2004/02/29"},   {9999, 12, 31, 6, u"9999/12/31"},
        {0, 12, 31, 1, u"0000/12/31"},   {-1, 1, 1, 6, u"-0001/01/01"},    {1900, 3, 1, 5, u"1900/03/01"},
        // Carried out past the last or first year and back into it.
        {32767, 13, -5, 3, u"32767/12/26"}, {-32767, 0, 40, 1, u"-32767/01/09"},
    };
    // clang-format on
    for (const DateRow& row : rows) {
        SCOPED_TRACE(QString::fromStdU16String(row.text).toStdString());
        const Date d = Date::serial(row.year, row.month, row.day);
        EXPECT_EQ(d.weekday().value(), row.weekday);
        EXPECT_EQ(d.toText(), row.text);
        // Reading back must also cope with signed and five-digit years.
        EXPECT_EQ(Date::fromText(d.toText()), d);
    }
    EXPECT_EQ(Date::serial(2004, 3, 1) - Date::serial(2004, 2, 1), 29);
    EXPECT_EQ(Date::serial(2005, 3, 1) - Date::serial(2005, 2, 1), 28);
    // 1900 is no leap year, being divisible by 100 but not by 400; the 2000/02/29 row covers the
    // opposite case.
    EXPECT_EQ(Date::serial(1900, 3, 1) - Date::serial(1900, 2, 1), 28);
}

TEST(Dates, RangeAndBadTextAreErrors)
{
    EXPECT_NO_THROW(Date::serial(32767, 12, 31));
    EXPECT_NO_THROW(Date::serial(-32767, 1, 1));
    // Month 13 carries to the first day of year 32768, one day past the range.
    EXPECT_THROW(Date::serial(32767, 13, 1), host::RuntimeError);
    EXPECT_THROW(Date::serial(-32767, 1, 0), host::RuntimeError);
    // The furthest carries are refused, not wrapped round into the range.
    EXPECT_THROW(Date::serial(32767, 32767, -32768), host::RuntimeError);
    EXPECT_THROW(Date::serial(-32768, -32768, 32767), host::RuntimeError);
    // Unlike serial(), fromText() does not carry: 2004/02/30 is refused, not read as March 1.
    for (const char16_t* bad : {u"", u"2004", u"2004/9", u"2004/02/30", u"2004//1", u"2004/1/1x", u"99999/1/1"})
        EXPECT_THROW(Date::fromText(bad), host::RuntimeError) << QString::fromStdU16String(bad).toStdString();
}

}  // namespace
