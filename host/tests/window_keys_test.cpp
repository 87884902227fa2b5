// SPDX-License-Identifier: MIT
// Focus and window keys: a picture takes the focus its tab index gives it,
// Tab runs through the picture and the scroll bars, and Ctrl+W and Ctrl+Q
// close the window as its close button does, Unload and all. A message box
// belongs to the form and opens over its middle.
#include "desk_form.h"
#include "host/testing/widgets.h"
#include "tests/support/focus.h"

#include "host/application.h"
#include "host/services.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WindowKeys, FocusStartsOnThePictureAndTabCyclesThroughTheTabOrder)
{
    auto form = test_support::shownActiveForm<DeskForm>();
    EXPECT_EQ(test_support::tabOrder(3), (std::vector<std::string>{"Picture1", "VScroll1", "HScroll1", "Picture1"}));
}

struct CloseRow {
    const char* name;
    Qt::Key key;
    host::Int16 cancel;
};

// clang-format off
const CloseRow closeRows[] = {
    {"CtrlW", Qt::Key_W, 0},
    {"CtrlQ", Qt::Key_Q, 0},
    {"CtrlWCancelled", Qt::Key_W, 1},
};
// clang-format on

TEST(WindowKeys, CtrlWAndCtrlQCloseThroughUnload)
{
    for (const CloseRow& row : closeRows) {
        SCOPED_TRACE(row.name);
        auto form = test_support::shownActiveForm<DeskForm>();
        form->cancelUnload = row.cancel;
        QTest::keyClick(QApplication::focusWidget(), row.key, Qt::ControlModifier);
        EXPECT_EQ(form->unloads, 1);
        EXPECT_EQ(host::testing::window(*form)->isVisible(), row.cancel != 0);
    }
}

TEST(WindowKeys, MessageBoxOpensOverItsForm)
{
    auto form = test_support::shownActiveForm<DeskForm>();
    host::testing::window(*form)->move(40, 30);
    QWidget* owner = nullptr;
    QPoint boxMiddle;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        owner = box->parentWidget();
        boxMiddle = box->frameGeometry().center();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    host::messageBox(u"ファイルが開けません", 0x10);
    EXPECT_EQ(owner, host::testing::window(*form));
    const QPoint formMiddle = host::testing::window(*form)->frameGeometry().center();
    EXPECT_LE((boxMiddle - formMiddle).manhattanLength(), 4);
}

}  // namespace
