// SPDX-License-Identifier: MIT
// A program whose window shows text, started where no thread can start (a
// process or memory limit): the fonts are then read as the toolkit reads
// them, and the window shows its text all the same.
#include "host/application.h"
#include "host/label.h"
#include "host/testing/widgets.h"
#include "tests/support/no_thread_starts.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class LabelForm : public host::Form {
public:
    static inline const host::Layout layout = {
        {.kind = host::ControlClass::Form, .name = "Form1", .width = 3000, .height = 2000, .caption = u"Form1"},
        {.kind = host::ControlClass::Label, .name = "Label1", .width = 2000, .height = 300, .caption = u"2004年9月"},
    };
    static inline const host::Handlers<LabelForm> handlers = {};
    LabelForm() : host::Form(layout) {}
};

int argumentCount = 1;
char name[] = "fonts_without_threads_test";
char* arguments[] = {name, nullptr};

TEST(FontsWithoutThreads, TheWindowStillShowsItsText)
{
    std::unique_ptr<LabelForm> form;
    {
        const test_support::NoThreadStarts limited;
        host::Application application(argumentCount, arguments, u"テスト", {}, &LabelForm::layout);
        form = host::start<LabelForm>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form)));
        EXPECT_GT(form->TextWidth(u"2004年9月"), 0);
        EXPECT_EQ(form->control<host::Label>("Label1").Caption(), u"2004年9月");
        form.reset();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
