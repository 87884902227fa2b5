// SPDX-License-Identifier: MIT
#include "probe_form.h"

#include "host/application.h"
#include "host/runtime_error.h"
#include "host/testing/widgets.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ScrollBar, ChangeRunsInsideTheStatementOnlyWhenTheValueChanges)
{
    auto form = host::start<ProbeForm>();
    host::ScrollBar& bar = form->HScroll1;
    bool inside = false;
    form->onChange = [&] { EXPECT_TRUE(inside); };

    auto set = [&](auto&& statement) {
        inside = true;
        statement();
        inside = false;
    };
    set([&] { bar.setMax(1270); });
    set([&] { bar.setValue(100); });
    set([&] { bar.setValue(100); });
    set([&] { bar.setMax(50); });     // pulls 100 in to 50
    set([&] { bar.setMax(500); });    // 50 still admitted
    set([&] { bar.setMax(-2000); });  // range -2000..0: 50 goes to 0
    set([&] { bar.setValue(-300); });
    set([&] { bar.setMax(-100); });  // -300 goes to -100
    EXPECT_EQ(form->changes, (std::vector<int>{100, 50, 0, -300, -100}));
    EXPECT_EQ(bar.Max().value(), -100);
    EXPECT_THROW(bar.setValue(1), host::RuntimeError);
    EXPECT_THROW(bar.setValue(-101), host::RuntimeError);
}

TEST(ScrollBar, AUserMoveRaisesChange)
{
    auto form = host::start<ProbeForm>();
    form->HScroll1.setMax(1000);
    form->HScroll1.setLargeChange(250);
    auto* bar = static_cast<QScrollBar*>(host::testing::widget(form->HScroll1));
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(form->HScroll1.Value().value(), 250);
    EXPECT_EQ(form->changes, std::vector<int>{250});
}

// A new value repaints the stretch of the bar that the thumb leaves or
// covers, and the thumb's ends, not the whole bar: on a large window the
// thumb is most of it, and every move of a drag sets a value. (A value that
// reaches or leaves an end repaints the whole bar: a style may grey an arrow
// there.)
TEST(ScrollBar, ANewValueRepaintsOnlyWhereTheThumbMoves)
{
    auto form = host::start<ProbeForm>();
    form->HScroll1.setMax(1000);
    form->HScroll1.setLargeChange(500);
    form->HScroll1.setValue(300);
    QWidget* bar = host::testing::widget(form->HScroll1);
    QCoreApplication::processEvents();
    for (const int value : {100, 150, 50}) {
        host::testing::PaintedRegion watcher(bar);
        form->HScroll1.setValue(host::Int16(value));
        QCoreApplication::processEvents();
        ASSERT_FALSE(watcher.painted().isEmpty()) << value;
        int area = 0;
        for (const QRect& part : watcher.painted())
            area += part.width() * part.height();
        EXPECT_LT(area, bar->width() * bar->height() / 2) << value;
    }
}

}  // namespace
