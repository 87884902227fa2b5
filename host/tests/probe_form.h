// SPDX-License-Identifier: MIT
#pragma once
// A small form for host tests: one of every control, and handlers that
// count the events they receive.

#include "host/command_button.h"
#include "host/form.h"
#include "host/label.h"
#include "host/picture_box.h"
#include "host/scroll_bar.h"
#include "host/shape.h"

#include <vector>

// Ties a form's events to public counters and lists. The static layout names the controls and the
// handler for each event, the handlers table maps those names to member functions, and the
// references at the end look the controls up by name. Strings join these parts, so a renamed
// control or handler has to change in all of them together. Tests act on the control references
// and then read what was recorded.
class ProbeForm : public host::Form {
public:
    using Int16 = host::Int16;

    // The base constructor runs before the member initialisers, so the control<>() lookups below
    // are made on a form that already has its layout.
    ProbeForm() : host::Form(layout) {}

    // clang-format off
    static inline const host::Layout layout = {
        {.kind = host::ControlClass::Form, .name = "Form1", .width = 3000, .height = 2400, .caption = u"Form1",
         .events = {{"Load", "Form_Load"}, {"Paint", "Form_Paint"}, {"Resize", "Form_Resize"}}},
        {.kind = host::ControlClass::Label, .name = "Label1", .left = 0, .top = 0, .width = 1500, .height = 255,
         .caption = u"Label1"},
        {.kind = host::ControlClass::CommandButton, .name = "Command1", .left = 1500, .top = 0, .width = 1500,
         .height = 255, .caption = u"押す", .tabIndex = 0, .events = {{"Click", "Command1_Click"}}},
        {.kind = host::ControlClass::PictureBox, .name = "Picture1", .left = 0, .top = 300, .width = 3000,
         .height = 1500, .events = {{"MouseDown", "Picture1_MouseDown"}, {"MouseUp", "Picture1_MouseUp"}}},
        {.kind = host::ControlClass::Shape, .name = "Shape1", .left = 300, .top = 300, .width = 600, .height = 300,
         .container = "Picture1"},
        {.kind = host::ControlClass::HScrollBar, .name = "HScroll1", .left = 0, .top = 2100, .width = 3000,
         .height = 255, .events = {{"Change", "HScroll1_Change"}}},
    };
    // clang-format on

    static const host::Handlers<ProbeForm> handlers;

    // One mouse event, with the Int16 arguments unwrapped so that tests can compare plain ints.
    struct Mouse {
        int button, shift;
        float x, y;
    };

    void Form_Load() { ++loads; }
    void Form_Paint() { ++paints; }
    void Form_Resize() { ++resizes; }
    void Command1_Click() { ++clicks; }
    void Picture1_MouseDown(Int16 b, Int16 s, float x, float y) { downs.push_back({b.value(), s.value(), x, y}); }
    void Picture1_MouseUp(Int16 b, Int16 s, float x, float y) { ups.push_back({b.value(), s.value(), x, y}); }
    void HScroll1_Change()
    {
        // Recorded before the hook runs, so onChange already finds the new value at the back of
        // the list.
        changes.push_back(HScroll1.Value().value());
        // Calling an empty std::function throws, and most tests need no hook.
        if (onChange)
            onChange();
    }

    int loads = 0, paints = 0, resizes = 0, clicks = 0;
    std::vector<Mouse> downs, ups;
    std::vector<int> changes;
    std::function<void()> onChange;

    // Each string must match a .name in the layout, and the template argument must suit that row's
    // kind; the HScrollBar row is held as a ScrollBar.
    host::Label& Label1 = control<host::Label>("Label1");
    host::CommandButton& Command1 = control<host::CommandButton>("Command1");
    host::PictureBox& Picture1 = control<host::PictureBox>("Picture1");
    host::Shape& Shape1 = control<host::Shape>("Shape1");
    host::ScrollBar& HScroll1 = control<host::ScrollBar>("HScroll1");
};

// clang-format off
inline const host::Handlers<ProbeForm> ProbeForm::handlers = {
    {"Form_Load", &ProbeForm::Form_Load},
    {"Form_Paint", &ProbeForm::Form_Paint},
    {"Form_Resize", &ProbeForm::Form_Resize},
    {"Command1_Click", &ProbeForm::Command1_Click},
    {"Picture1_MouseDown", &ProbeForm::Picture1_MouseDown},
    {"Picture1_MouseUp", &ProbeForm::Picture1_MouseUp},
    {"HScroll1_Change", &ProbeForm::HScroll1_Change},
};
// clang-format on
