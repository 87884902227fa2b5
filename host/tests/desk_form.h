// SPDX-License-Identifier: MIT
#pragma once
// A form for the tests of keyboard, wheel and screen-reader use: a picture
// with a Shape inside, first in the tab order, two scroll bars after it, and
// a button outside the tab order.

#include "host/command_button.h"
#include "host/form.h"
#include "host/picture_box.h"
#include "host/scroll_bar.h"
#include "host/shape.h"

#include <vector>

// Sets up a small form from a layout table and records the events its handlers receive, for tests
// to read back. The layout gives each event a handler name, and the handlers table, defined below
// once the class is complete, maps that name to a method. The two tables must therefore spell the
// names alike.
class DeskForm : public host::Form {
public:
    using Int16 = host::Int16;

    DeskForm() : host::Form(layout) {}

    // clang-format off
    static inline const host::Layout layout = {
        {.kind = host::ControlClass::Form, .name = "Form1", .width = 4500, .height = 3000, .caption = u"机",
         .events = {{"Unload", "Form_Unload"}}},
        {.kind = host::ControlClass::CommandButton, .name = "Command1", .left = 0, .top = 2700, .width = 1500,
         .height = 300, .caption = u"押す", .description = u"何もしません"},
        {.kind = host::ControlClass::HScrollBar, .name = "HScroll1", .left = 0, .top = 2400, .width = 4200,
         .height = 255, .tabIndex = 2, .events = {{"Change", "HScroll1_Change"}}},
        {.kind = host::ControlClass::VScrollBar, .name = "VScroll1", .left = 4200, .top = 0, .width = 255,
         .height = 2400, .tabIndex = 1, .events = {{"Change", "VScroll1_Change"}}},
        {.kind = host::ControlClass::PictureBox, .name = "Picture1", .left = 0, .top = 0, .width = 4200,
         .height = 2400, .tabIndex = 0},
        {.kind = host::ControlClass::Shape, .name = "Shape1", .left = 1500, .top = 600, .width = 900, .height = 450,
         .container = "Picture1"},
    };
    // clang-format on

    static const host::Handlers<DeskForm> handlers;

    // `cancel` is a reference, so the value a test put in cancelUnload goes back to the code that
    // raised the event.
    void Form_Unload(Int16& cancel)
    {
        ++unloads;
        cancel = cancelUnload;
    }
    // ScrollBar stores the new value before it raises Change, so this records the value after the
    // move. Lowering Max below the value counts too: at value 10, setMax(5) adds a 5. Setting the
    // value it already has adds nothing.
    void HScroll1_Change() { horizontalChanges.push_back(HScroll1.Value().value()); }
    void VScroll1_Change() { verticalChanges.push_back(VScroll1.Value().value()); }

    int unloads = 0;
    Int16 cancelUnload = 0;
    std::vector<int> horizontalChanges, verticalChanges;

    // These references are initialised after the Form base has received the layout; the names must
    // match its rows.
    host::CommandButton& Command1 = control<host::CommandButton>("Command1");
    host::ScrollBar& HScroll1 = control<host::ScrollBar>("HScroll1");
    host::ScrollBar& VScroll1 = control<host::ScrollBar>("VScroll1");
    host::PictureBox& Picture1 = control<host::PictureBox>("Picture1");
};

// clang-format off
inline const host::Handlers<DeskForm> DeskForm::handlers = {
    {"Form_Unload", &DeskForm::Form_Unload},
    {"HScroll1_Change", &DeskForm::HScroll1_Change},
    {"VScroll1_Change", &DeskForm::VScroll1_Change},
};
// clang-format on
