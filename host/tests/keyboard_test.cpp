// SPDX-License-Identifier: MIT
// Keyboard use of a form: focus follows the tab indexes of the layout table,
// Space, Enter and Return press the focused button, and the message box
// closes with Enter or Escape. Assistive technology reads captions.
#include "host/application.h"
#include "host/command_button.h"
#include "host/form.h"
#include "host/label.h"
#include "host/services.h"
#include "host/testing/widgets.h"
#include "tests/support/focus.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three buttons whose tab indexes run against their order in the table, a
// label in the tab order (labels take no focus) and a button outside it.
class KeysForm : public host::Form {
public:
    // The table is static because the base constructor takes it before any member of KeysForm
    // exists.
    KeysForm() : host::Form(layout) {}

    // clang-format off
    static inline const host::Layout layout = {
        {.kind = host::ControlClass::Form, .name = "Form1", .width = 3000, .height = 1500, .caption = u"Form1"},
        {.kind = host::ControlClass::CommandButton, .name = "Back", .width = 900, .height = 375, .caption = u"戻る",
         .tabIndex = 2, .events = {{"Click", "Back_Click"}}},
        {.kind = host::ControlClass::Label, .name = "Heading", .left = 900, .width = 1200, .height = 375,
         .caption = u"2004年9月", .tabIndex = 0},
        {.kind = host::ControlClass::CommandButton, .name = "Next", .left = 2100, .width = 900, .height = 375,
         .caption = u"次へ", .tabIndex = 1, .events = {{"Click", "Next_Click"}}},
        {.kind = host::ControlClass::CommandButton, .name = "Play", .top = 600, .width = 900, .height = 375,
         .caption = u"再生", .tabIndex = 3, .events = {{"Click", "Play_Click"}}},
        {.kind = host::ControlClass::CommandButton, .name = "Untabbed", .left = 900, .top = 600, .width = 900,
         .height = 375, .caption = u"外"},
    };
    // clang-format on
    static const host::Handlers<KeysForm> handlers;

    // The handlers append instead of setting a flag, so a key that pressed a button twice would
    // leave two entries.
    void Back_Click() { pressed.push_back("Back"); }
    void Next_Click() { pressed.push_back("Next"); }
    void Play_Click() { pressed.push_back("Play"); }

    std::vector<std::string> pressed;
};

// clang-format off
inline const host::Handlers<KeysForm> KeysForm::handlers = {
    {"Back_Click", &KeysForm::Back_Click},
    {"Next_Click", &KeysForm::Next_Click},
    {"Play_Click", &KeysForm::Play_Click},
};
// clang-format on

using test_support::focusName;

TEST(Keyboard, TabAndBacktabFollowTheTabIndexes)
{
    auto form = test_support::shownActiveForm<KeysForm>();
    // Three steps from the first button visit the other two and wrap round to Next; neither
    // Heading nor Untabbed turns up.
    EXPECT_EQ(test_support::tabOrder(3), (std::vector<std::string>{"Next", "Back", "Play", "Next"}));
    // Focus is back on Next after the wrap, so one step backwards wraps the other way, to Play.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "Play");
}

struct KeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool presses;
};

// clang-format off
const KeyRow keyRows[] = {
    {"Space", Qt::Key_Space, Qt::NoModifier, true},
    {"Return", Qt::Key_Return, Qt::NoModifier, true},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, true},
    {"CtrlReturn", Qt::Key_Return, Qt::ControlModifier, false},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    {"Letter", Qt::Key_A, Qt::NoModifier, false},
};
// clang-format on

TEST(Keyboard, KeysOnTheFocusedButton)
{
    for (const KeyRow& row : keyRows) {
        SCOPED_TRACE(row.name);
        // A new form for each row, so `pressed` starts empty and no focus is left over from the
        // key before.
        auto form = test_support::shownActiveForm<KeysForm>();
        // A control's widget has the control's name as its objectName, which is what findChild
        // looks for.
        QWidget* back = host::testing::window(*form)->findChild<QWidget*>("Back");
        // Next comes first in the tab order, so Back has to be given the focus explicitly. An
        // entry for Back then shows that the key went to the focused button and not to the first
        // one.
        back->setFocus();
        QTest::keyClick(back, row.key, row.modifiers);
        EXPECT_EQ(form->pressed, row.presses ? std::vector<std::string>{"Back"} : std::vector<std::string>{});
    }
}

TEST(Keyboard, AccessibleNamesAreTheCaptions)
{
    auto form = test_support::shownActiveForm<KeysForm>();
    auto& next = form->control<host::CommandButton>("Next");
    auto& heading = form->control<host::Label>("Heading");
    // Changed after the form is shown, so the accessible name has to follow the current caption
    // and not the one in the table.
    next.setCaption(u"＋");
    heading.setCaption(u"2005年1月");
    // Qt keeps ownership of the interface, so it is not deleted here.
    auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(host::testing::widget(next)), QString::fromUtf8("＋"));
    EXPECT_EQ(name(host::testing::widget(heading)), QString::fromUtf8("2005年1月"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(host::testing::widget(next))->role(), QAccessible::Button);
}

TEST(Keyboard, MessageBoxClosesWithEnterAndEscape)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(int(key));
        bool boxSeen = false;
        // messageBox blocks until the box is closed, so the key press is queued beforehand and
        // runs from the event loop that the box keeps going. By then the box is the active modal
        // widget.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            boxSeen = box != nullptr;
            if (box)
                QTest::keyClick(box, key);
        });
        // A box the key does not close never returns, and the test times out.
        EXPECT_EQ(host::messageBox(u"ファイルが開けません", 0x10), 1);
        // The return value alone would not prove that a box was open when the timer ran.
        EXPECT_TRUE(boxSeen);
    }
}

}  // namespace
