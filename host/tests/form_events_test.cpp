// SPDX-License-Identifier: MIT
#include "probe_form.h"

#include "host/application.h"
#include "host/testing/seams.h"
#include "host/testing/widgets.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Shows a ProbeForm and compares its event counters before and after a change. shownProbe() first
// lets loading, resizing and the first paint run their course, so a test starts from counts that
// have come to rest. Changes whose events arrive through the queue are followed by settle() before
// the counters are read again.
void settle()
{
    // Handling one event can post another, such as a repaint after a resize, so a single pass
    // might leave some waiting.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

std::unique_ptr<ProbeForm> shownProbe()
{
    auto form = host::start<ProbeForm>();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(host::testing::window(*form)));
    settle();
    return form;
}

TEST(FormEvents, LoadOnceThenResizeAndOnePaintAtFirstShowing)
{
    auto form = shownProbe();
    EXPECT_EQ(form->loads, 1);
    EXPECT_EQ(form->resizes, 1);
    EXPECT_EQ(form->paints, 1);
    EXPECT_FLOAT_EQ(form->ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(form->ScaleHeight(), 2400);
}

TEST(FormEvents, ControlChangesRaiseNoPaint)
{
    auto form = shownProbe();
    const int before = form->paints;
    form->Label1.setCaption(u"二〇〇四年");
    form->Command1.setCaption(u"戻る");
    form->Picture1.Cls();
    form->Picture1.setCurrentX(100);
    form->Picture1.Print(u"日月火");
    form->Picture1.Line(36, 0, 0, 900, 900, 0);
    form->Shape1.Move(900, 600, 300, 300);
    form->Shape1.setVisible(true);
    // A repaint of the whole window asked of the toolkit must not count as a Paint of the form
    // either.
    host::testing::window(*form)->update();
    QTest::mouseClick(host::testing::widget(form->Command1), Qt::LeftButton);
    settle();
    EXPECT_EQ(form->clicks, 1);
    EXPECT_EQ(form->paints, before);
}

TEST(FormEvents, ExposureAndResizeRaisePaint)
{
    auto form = shownProbe();
    const int paints = form->paints, resizes = form->resizes;
    // The counter is read with no settle() between, so the event must have been delivered when
    // raisePaint returns.
    host::testing::raisePaint(*form);
    EXPECT_EQ(form->paints, paints + 1);
    host::testing::window(*form)->resize(250, 200);
    settle();
    EXPECT_EQ(form->resizes, resizes + 1);
    // One paint from raisePaint and one from the resize.
    EXPECT_EQ(form->paints, paints + 2);
    // 250 pixels at 15 twips each.
    EXPECT_FLOAT_EQ(form->ScaleWidth(), 3750);
}

TEST(FormEvents, PressesPassThroughTheShapeAndTheReleaseFollowsThePress)
{
    auto form = shownProbe();
    // Pressed through the window, so the press finds its widget as a real
    // one would. The picture's inner corner is at (2, 22) pixels; Shape1
    // covers (20, 20)-(60, 40) pixels inside it.
    QWindow* window = host::testing::window(*form)->windowHandle();
    QTest::mousePress(window, Qt::RightButton, Qt::ShiftModifier, QPoint(32, 52));
    // The release lies outside the window and still goes to the picture that took the press, in
    // its coordinates: -38 - 2 = -40 pixels are -600 twips, and 522 - 22 = 500 pixels are 7500.
    QTest::mouseRelease(window, Qt::RightButton, Qt::ShiftModifier, QPoint(-38, 522));
    ASSERT_EQ(form->downs.size(), 1u);
    EXPECT_EQ(form->downs[0].button, 2);
    EXPECT_EQ(form->downs[0].shift, 1);
    // 32 - 2 = 30 pixels are 450 twips, and 52 - 22 gives the same downwards. The point is under
    // Shape1, yet the picture gets the press.
    EXPECT_FLOAT_EQ(form->downs[0].x, 450);
    EXPECT_FLOAT_EQ(form->downs[0].y, 450);
    ASSERT_EQ(form->ups.size(), 1u);
    EXPECT_FLOAT_EQ(form->ups[0].x, -600);
    EXPECT_FLOAT_EQ(form->ups[0].y, 7500);
}

TEST(FormEvents, TextIsMeasuredInTwipsInTheDefaultFont)
{
    auto form = shownProbe();
    const float one = form->TextWidth(u"1");
    EXPECT_GT(one, 0);
    EXPECT_FLOAT_EQ(form->TextWidth(u"222"), 3 * form->TextWidth(u"2"));
    // 12 pixels in twips, give or take 4 pixels, which leaves room for different font metrics.
    EXPECT_NEAR(form->TextHeight(u"H"), 15.0f * 12, 15.0f * 4);
    EXPECT_GT(form->TextWidth(u"年"), one);
}

}  // namespace
