// SPDX-License-Identifier: MIT
#pragma once
// Keyboard focus in a form's window: the form started and its window made
// the active one, the name of the focused control, and the order in which
// Tab moves the focus.

#include "host/application.h"
#include "host/testing/widgets.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace test_support {

template <class Form>
std::unique_ptr<Form> shownActiveForm()
{
    auto form = host::start<Form>();
    host::testing::window(*form)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(host::testing::window(*form)));
    return form;
}

// The focused control's name, or "(none)".
inline std::string focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(none)");
}

// The focused control's name now and after each of `presses` Tab keys.
inline std::vector<std::string> tabOrder(int presses)
{
    std::vector<std::string> order{focusName()};
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(focusName());
    }
    return order;
}

}  // namespace test_support
