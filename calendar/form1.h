// SPDX-License-Identifier: MIT
#pragma once
// カレンダー: one month in a small window. A heading with the year and month
// between a step-back and a step-forward button, and under it a grid of
// weekday names and day numbers, Sunday first. A rectangle frames one day.

#include "host/command_button.h"
#include "host/form.h"
#include "host/handlers.h"
#include "host/label.h"
#include "host/numeric.h"
#include "host/picture_box.h"
#include "host/shape.h"
#include "host/text.h"

class Form1 : public host::Form {
public:
    using Int16 = host::Int16;

    Form1();

    static const host::Layout layout;
    static const host::Handlers<Form1> handlers;

    void Form_Load();
    void Form_Paint();
    // Each notch turned up steps a month back, each turned down one on, as
    // the two buttons do.
    void Form_MouseWheel(Int16 Notches);
    void Command1_Click();
    void Command2_Click();
    void Picture1_MouseDown(Int16 Button, Int16 Shift, float X, float Y);
    // With the grid focused: the arrows move the frame a day or a week
    // within the shown month, Home and End frame its first and last day,
    // Page Up and Page Down step the month as the two buttons do.
    void Picture1_KeyDown(Int16 KeyCode, Int16 Shift);

    // Draws month `mo` of year `yr`; month 13 and month 0 wrap into the
    // neighbouring year, in the caller's variables.
    void Calender(Int16& yr, Int16& mo);
    // Frames day `n` of the shown month; any other number changes nothing.
    void MarkToday(Int16& n);
    // Frames the day under the position (Mx, My) on Picture1, in twips.
    void GetDay(double Mx, double My);
    // The day whose pick area holds the position (Mx, My); it may lie
    // outside the shown month.
    Int16 DayAt(double Mx, double My);
    // The day of the shown month under the frame; 0 when it frames none.
    Int16 FramedDay();
    // Shows the month `n` months from the shown one, read back from the heading.
    void ChangeMonth(Int16& n);

    // Form-level state.
    host::Text NavDate;
    Int16 FirstWd = 0;   // weekday of the 1st of the shown month, Sunday = 1
    Int16 DayCount = 0;  // days of the shown month
    float CellW = 0;
    float CellH = 0;
    float HalfW = 0;
    float HalfH = 0;

private:
    void PrintAt(float x, float y, const host::Text& text);
    // Tells screen readers of the shown month: a table of its days under
    // the weekday names, each day named by its date.
    void DescribeGrid();
    Int16 FirstWeekday(Int16& yr, Int16& mo);
    Int16 DaysInMonth(Int16& yr, Int16& mo);

    host::CommandButton& Command1 = control<host::CommandButton>("Command1");
    host::Label& Label1 = control<host::Label>("Label1");
    host::CommandButton& Command2 = control<host::CommandButton>("Command2");
    host::PictureBox& Picture1 = control<host::PictureBox>("Picture1");
    host::Shape& Shape1 = control<host::Shape>("Shape1");
};
