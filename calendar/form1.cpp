// SPDX-License-Identifier: MIT
#include "form1.h"

#include "host/color.h"
#include "host/dates.h"
#include "host/key_codes.h"

#include <cmath>
#include <cstdlib>
#include <vector>

using host::ControlClass;
using Int16 = host::Int16;

// clang-format off
const host::Layout Form1::layout = {
    {.kind = ControlClass::Form, .name = "Form1", .left = 60, .top = 450, .width = 3495, .height = 2640,
     .caption = u"Form1", .events = {{"Load", "Form_Load"}, {"Paint", "Form_Paint"}, {"MouseWheel", "Form_MouseWheel"}}},
    {.kind = ControlClass::CommandButton, .name = "Command1", .left = 0, .top = 0, .width = 735, .height = 255,
     .caption = u"Command1", .tabIndex = 2, .events = {{"Click", "Command1_Click"}},
     .description = u"前の月"},
    {.kind = ControlClass::Label, .name = "Label1", .left = 720, .top = 0, .width = 2055, .height = 255,
     .caption = u"Label1", .tabIndex = 1},
    {.kind = ControlClass::CommandButton, .name = "Command2", .left = 2760, .top = 0, .width = 735, .height = 255,
     .caption = u"Command2", .tabIndex = 3, .events = {{"Click", "Command2_Click"}},
     .description = u"次の月"},
    {.kind = ControlClass::PictureBox, .name = "Picture1", .left = 0, .top = 240, .width = 3495, .height = 2415,
     .tabIndex = 0, .events = {{"MouseDown", "Picture1_MouseDown"}, {"KeyDown", "Picture1_KeyDown"}}},
    {.kind = ControlClass::Shape, .name = "Shape1", .left = 600, .top = 1080, .width = 375, .height = 255,
     .container = "Picture1"},
};
// clang-format on

// clang-format off
const host::Handlers<Form1> Form1::handlers = {
    {"Form_Load", &Form1::Form_Load},
    {"Form_Paint", &Form1::Form_Paint},
    {"Form_MouseWheel", &Form1::Form_MouseWheel},
    {"Command1_Click", &Form1::Command1_Click},
    {"Command2_Click", &Form1::Command2_Click},
    {"Picture1_MouseDown", &Form1::Picture1_MouseDown},
    {"Picture1_KeyDown", &Form1::Picture1_KeyDown},
};
// clang-format on

namespace {

constexpr host::Color red = host::rgb(0xFF, 0, 0);
constexpr host::Color blue = host::rgb(0, 0, 0xFF);
constexpr host::Color black = 0;
constexpr host::Color white = host::rgb(0xFF, 0xFF, 0xFF);

// The index is the grid column, with Sunday as 0, the same numbering that columnColor uses.
constexpr std::u16string_view weekdayNames = u"日月火水木金土";

// The colour of a grid column: Sunday red, Saturday blue, the rest black.
host::Color columnColor(Int16 column) { return column == 0 ? red : column == 6 ? blue : black; }

// The years the calendar shows: a step that would leave them does nothing.
constexpr int firstShownYear = 1;
constexpr int lastShownYear = 9999;

// Counts both limits in months, so `month` may also be 0 or 13 for a step over a year's end.
// January of year 1 is 12 and December 9999 is 119999; a step back from the former gives 12 - 1 =
// 11 and is refused.
bool canShow(Int16 year, Int16 month)
{
    const int months = int(year.value()) * 12 + (month.value() - 1);
    return months >= firstShownYear * 12 && months <= lastShownYear * 12 + 11;
}

}  // namespace

Form1::Form1() : host::Form(layout) {}

void Form1::Form_Load()
{
    // Calender draws a month once; with AutoRedraw the picture keeps that drawing across repaints.
    Picture1.setAutoRedraw(true);
    Picture1.setBackColor(white);
    Command1.setCaption(u"－");
    Command2.setCaption(u"＋");
    Label1.setAlignment(2);
}

void Form1::Form_Paint()
{
    // Variables rather than literals, as Calender takes references and may change both.
    Int16 yr = 2004;
    Int16 mo = 9;
    Calender(yr, mo);
    Int16 day = host::today().day();
    MarkToday(day);
}

// Leaves the cell sizes, FirstWd and DayCount that MarkToday and DayAt work from, so it must run
// before them.
void Form1::Calender(Int16& yr, Int16& mo)
{
    CellW = Picture1.Width() / 8;
    CellH = Picture1.Height() / 8;
    HalfW = CellW / 2;
    HalfH = CellH / 2;

    // Rolls over one month past either end, in the caller's variables too: month 13 of 2004
    // becomes January 2005, month 0 December 2003.
    if (mo == 13) {
        yr = yr + 1;
        mo = 1;
    } else if (mo == 0) {
        yr = yr - 1;
        mo = 12;
    }

    // ChangeMonth reads the year and month back from this caption, so its form must stay number,
    // 年, number.
    Label1.setCaption(host::format(double(yr), u"##年") + host::format(double(mo), u"##月"));
    Picture1.Cls();

    for (Int16 i = 0; i <= 6; i += 1) {
        Picture1.setForeColor(columnColor(i));
        PrintAt(float(i) * CellW + HalfW, HalfH, host::Text(1, weekdayNames[size_t(i.value())]));
    }

    FirstWd = FirstWeekday(yr, mo);
    DayCount = DaysInMonth(yr, mo);

    for (Int16 i = 1; i <= DayCount; i += 1) {
        // k counts cells from the Sunday of the first week, with FirstWd 1 for Sunday. September
        // 2004 starts on a Wednesday, so FirstWd is 4: day 1 has k = 3, row 0, column 3, and day
        // 30 has k = 32, row 4, column 4.
        const Int16 k = FirstWd + i - 2;
        Picture1.setForeColor(columnColor(k % 7));
        // The added row leaves room for the weekday names.
        PrintAt(float(k % 7) * CellW + HalfW, float(k / 7 + 1) * CellH + HalfH, host::format(double(i), u"@@"));
    }
    DescribeGrid();
}

// Repeats Calender's cell arithmetic, so the two must change together. It needs the new caption,
// FirstWd and DayCount, hence its call at the end of Calender.
void Form1::DescribeGrid()
{
    const host::Text month = Label1.Caption();
    std::vector<host::Text> headings;
    for (char16_t name : weekdayNames)
        headings.emplace_back(1, name);
    std::vector<host::PictureBox::TableCell> cells;
    for (Int16 i = 1; i <= DayCount; i += 1) {
        const Int16 k = FirstWd + i - 2;
        cells.push_back({.row = (k / 7).value(),
                         .column = (k % 7).value(),
                         .name = month + host::format(double(i), u"##日"),
                         .x = float(k % 7) * CellW + HalfW,
                         .y = float(k / 7 + 1) * CellH + HalfH});
    }
    Picture1.describeTable(month, headings, cells);
}

void Form1::PrintAt(float x, float y, const host::Text& text)
{
    Picture1.setCurrentX(x);
    Picture1.setCurrentY(y);
    Picture1.Print(text);
}

Int16 Form1::FirstWeekday(Int16& yr, Int16& mo) { return host::Date::serial(yr, mo, 1).weekday(); }

// The difference between two firsts of the month takes care of leap years: 1 March less 1 February
// 2004 is 29.
Int16 Form1::DaysInMonth(Int16& yr, Int16& mo)
{
    // Avoids asking for month 13, which in year 9999 would lie in year 10000.
    if (mo == 12)
        return 31;
    return host::Date::serial(yr, mo + 1, 1) - host::Date::serial(yr, mo, 1);
}

// A day outside the month leaves the frame where it was; the arrow keys rely on this at the
// month's ends.
void Form1::MarkToday(Int16& n)
{
    const float W3 = TextWidth(u"222");
    const float Hm = float(double(TextHeight(u"H")) * 1.1);
    if (n > DayCount || n < 1)
        return;
    const float W1 = TextWidth(u"1");
    const Int16 k = FirstWd + n - 2;
    const float left = float(k % 7) * CellW + HalfW - W1 / 3;
    const float top = float(k / 7 + 1) * CellH + HalfH;
    Shape1.Move(left, top, W3, Hm);
    Shape1.setVisible(true);
}

// The inverse of the placing in Calender: for September 2004, column 4 of week 4 gives 4 + 28 - 4
// + 2 = 30. A cell's catch area starts 0.2 of a cell left of its text and 0.1 above. The result
// can lie outside the month, so callers check it.
Int16 Form1::DayAt(double Mx, double My)
{
    const double col = std::floor((Mx - HalfW + 0.2 * CellW) / CellW);
    const double wk = std::floor((My - HalfH - CellH + 0.1 * CellH) / CellH);
    return Int16::round(col + 7 * wk - double(FirstWd) + 2);
}

void Form1::GetDay(double Mx, double My)
{
    Int16 d = DayAt(Mx, My);
    if (d > 0 && d <= DayCount)
        MarkToday(d);
}

void Form1::Picture1_MouseDown(Int16, Int16, float X, float Y) { GetDay(X, Y); }

// Works out the framed day from the frame's position, with 0 for none.
Int16 Form1::FramedDay()
{
    // The frame begins a third of a digit left of its day's text.
    const Int16 d = DayAt(Shape1.Left() + TextWidth(u"1") / 3, Shape1.Top());
    return d > 0 && d <= DayCount ? d : Int16(0);
}

void Form1::Picture1_KeyDown(Int16 KeyCode, Int16)
{
    // An arrow moves the frame by `step` days; from a frame on no day of
    // the month it goes to the 1st.
    auto beside = [this](int step) {
        const Int16 framed = FramedDay();
        return framed > 0 ? framed + step : Int16(1);
    };
    Int16 day = 0;
    switch (KeyCode.value()) {
    case host::keys::Left:
        day = beside(-1);
        break;
    case host::keys::Right:
        day = beside(1);
        break;
    case host::keys::Up:
        day = beside(-7);
        break;
    case host::keys::Down:
        day = beside(7);
        break;
    case host::keys::Home:
        day = 1;
        break;
    case host::keys::End:
        day = DayCount;
        break;
    case host::keys::PageUp:
        // ChangeMonth places the frame itself, so MarkToday below is skipped.
        Command1_Click();
        return;
    case host::keys::PageDown:
        Command2_Click();
        return;
    default:
        return;
    }
    MarkToday(day);
}

void Form1::ChangeMonth(Int16& n)
{
    const host::Text caption = Label1.Caption();
    const int pos = host::instr(caption, u"年");
    // From "2004年9月" the part up to 年 gives 2004 and the rest gives 9.
    Int16 year = Int16::round(host::leadingNumber(host::left(caption, pos)));
    Int16 month = Int16::round(host::leadingNumber(host::mid(caption, pos + 1)));

    if (!canShow(year, month + n))
        return;

    // A copy, because Calender turns 13 into 1 and 0 into 12 in its argument, while `month` is
    // still needed below.
    Int16 shownMonth = month + n;
    Calender(year, shownMonth);

    host::Date mark = host::Date::serial(year, month + n, 1);
    // A step back frames the last day of the new month, a step forward the 1st: from March 2004
    // back to February, day 29.
    if (n <= 0) {
        Int16 previous = month - 1;
        const Int16 last = DaysInMonth(year, previous);
        mark = host::Date::serial(year, month + n, last);
    }
    NavDate = mark.toText();
    Int16 day = host::Date::fromText(NavDate).day();
    MarkToday(day);
}

// One month per notch, backwards for positive counts.
void Form1::Form_MouseWheel(Int16 Notches)
{
    for (int i = 0; i < std::abs(Notches.value()); ++i) {
        if (Notches > 0)
            Command1_Click();
        else
            Command2_Click();
    }
}

void Form1::Command1_Click()
{
    Int16 step = -1;
    ChangeMonth(step);
}

void Form1::Command2_Click()
{
    Int16 step = 1;
    ChangeMonth(step);
}
