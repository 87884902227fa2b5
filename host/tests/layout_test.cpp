// SPDX-License-Identifier: MIT
#include "host/application.h"
#include "host/form.h"
#include "host/picture_box.h"
#include "host/runtime_error.h"
#include "host/shape.h"
#include "host/testing/widgets.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using host::ControlClass;

// A form whose table each test row supplies.
struct TableForm : host::Form {
    // host::start takes no table, so a test sets this pointer before it starts the form. The
    // constructor dereferences it, so starting with it still null is undefined behaviour.
    static inline const host::Layout* table = nullptr;
    TableForm() : host::Form(*table) {}
    // Go takes no arguments and Mouse takes four, so a table can name a handler that exists but
    // has the wrong shape for its event.
    void Go() {}
    void Mouse(host::Int16, host::Int16, float, float) {}
    static const host::Handlers<TableForm> handlers;
};

// clang-format off
inline const host::Handlers<TableForm> TableForm::handlers = {
    {"Go", &TableForm::Go},
    {"Mouse", &TableForm::Mouse},
};
// clang-format on

const host::ControlRow formRow{.kind = ControlClass::Form, .name = "Form1", .width = 1500, .height = 1500};

struct BadTable {
    const char* why;
    host::Layout layout;
};

// Each row departs from a valid table in one way, because the check sees only that an error was
// thrown, not which rule raised it. Lengths are in twips, 15 to a pixel: 122895 / 15 = 8193, one
// pixel past the limit.
TEST(Layout, BadTablesAreRefusedWithAnError)
{
    // clang-format off
    const BadTable rows[] = {
        {"empty", {}},
        {"first row not a form", {{.kind = ControlClass::Label, .name = "Label1"}}},
        {"second form", {formRow, {.kind = ControlClass::Form, .name = "Form2"}}},
        {"duplicate name",
         {formRow, {.kind = ControlClass::Label, .name = "A"}, {.kind = ControlClass::Shape, .name = "A"}}},
        {"empty name", {formRow, {.kind = ControlClass::Label, .name = ""}}},
        {"negative size", {formRow, {.kind = ControlClass::Label, .name = "A", .width = -1}}},
        {"not a number", {formRow, {.kind = ControlClass::Label, .name = "A", .left = std::nanf("")}}},
        {"infinite", {formRow, {.kind = ControlClass::Shape, .name = "A", .width = INFINITY}}},
        {"form wider than 8192 pixels", {{.kind = ControlClass::Form, .name = "Form1", .width = 122895, .height = 15}}},
        {"picture taller than 8192 pixels",
         {formRow, {.kind = ControlClass::PictureBox, .name = "P", .width = 15, .height = 122895}}},
        {"placed beyond 8192 pixels", {formRow, {.kind = ControlClass::Label, .name = "A", .left = -122895}}},
        {"container missing", {formRow, {.kind = ControlClass::Shape, .name = "S", .container = "Picture1"}}},
        {"container not a picture",
         {formRow, {.kind = ControlClass::Label, .name = "L"}, {.kind = ControlClass::Shape, .name = "S", .container = "L"}}},
        {"handler missing",
         {formRow, {.kind = ControlClass::CommandButton, .name = "C", .events = {{"Click", "Nowhere"}}}}},
        {"event the class lacks",
         {formRow, {.kind = ControlClass::Label, .name = "L", .events = {{"Click", "Go"}}}}},
        {"handler of another shape",
         {formRow, {.kind = ControlClass::PictureBox, .name = "P", .events = {{"MouseDown", "Go"}}}}},
        {"form event unknown", {{.kind = ControlClass::Form, .name = "Form1", .events = {{"Click", "Go"}}}}},
    };
    // clang-format on
    for (const BadTable& row : rows) {
        SCOPED_TRACE(row.why);
        // The pointer refers into the local array, which outlives every form started in this loop.
        TableForm::table = &row.layout;
        EXPECT_THROW(host::start<TableForm>(), host::RuntimeError);
    }
}

// The limit itself is allowed: 122880 / 15 = 8192 pixels, used here as a width and as an offset on
// both the negative and the positive side.
TEST(Layout, LengthsUpTo8192PixelsAreBuilt)
{
    // clang-format off
    const host::Layout layout = {
        {.kind = ControlClass::Form, .name = "Form1", .width = 150, .height = 150},
        {.kind = ControlClass::PictureBox, .name = "P", .left = -122880, .top = 122880, .width = 122880, .height = 15},
    };
    // clang-format on
    TableForm::table = &layout;
    // The form is declared after the table, so it is destroyed first and never outlives the rows
    // it was built from.
    auto form = host::start<TableForm>();
    // 122880 is exactly representable as a float, so plain equality is enough here.
    EXPECT_EQ(form->control<host::PictureBox>("P").Width(), 122880);
}

TEST(Layout, ControlsArePlacedInTheirContainersInTwips)
{
    // clang-format off
    const host::Layout layout = {
        {.kind = ControlClass::Form, .name = "Form1", .width = 3000, .height = 1500, .caption = u"窓"},
        {.kind = ControlClass::PictureBox, .name = "P", .left = 150, .top = 300, .width = 1500, .height = 900,
         .events = {{"MouseDown", "Mouse"}}},
        {.kind = ControlClass::Shape, .name = "S", .left = 30, .top = 45, .width = 300, .height = 150,
         .container = "P"},
        {.kind = ControlClass::CommandButton, .name = "B", .left = 1800, .width = 900, .height = 300,
         .caption = u"再生", .tabIndex = 0, .events = {{"Click", "Go"}}},
    };
    // clang-format on
    TableForm::table = &layout;
    auto form = host::start<TableForm>();
    EXPECT_EQ(form->Caption(), u"窓");
    QWidget* picture = host::testing::window(*form)->findChild<QWidget*>("P");
    QWidget* shape = host::testing::window(*form)->findChild<QWidget*>("S");
    // Both lookups must succeed before the geometry checks below dereference the pointers.
    ASSERT_TRUE(picture && shape);
    // Twips divided by 15: 150, 300, 1500 and 900 become 10, 20, 100 and 60 pixels.
    EXPECT_EQ(picture->geometry(), QRect(10, 20, 100, 60));
    // A contained control is a child of the picture's inner canvas, not of the picture widget, so
    // its position counts from inside the frame.
    EXPECT_EQ(shape->parentWidget()->objectName(), "P.canvas");
    // 30 / 15 = 2 and 45 / 15 = 3, with no frame width added, since the parent is the canvas.
    EXPECT_EQ(shape->geometry(), QRect(2, 3, 20, 10));
    // The frame takes 2 pixels on each side: 4 * 15 = 60 twips less than the outer width.
    EXPECT_FLOAT_EQ(form->control<host::PictureBox>("P").ScaleWidth(), 1500 - 60);
    EXPECT_FLOAT_EQ(form->control<host::Shape>("S").Left(), 30);
    // B exists but is a CommandButton; asking for it as another class raises an error instead of
    // returning a wrongly typed reference.
    EXPECT_THROW(form->control<host::Shape>("B"), host::RuntimeError);
}

}  // namespace
