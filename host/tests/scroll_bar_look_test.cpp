// SPDX-License-Identifier: MIT
// A scroll bar looks as the application's style draws the toolkit's own
// bar of the same size, range, value and state: under Fusion and the
// Windows style, in the standard palette and a dark one, at rest, hovered
// and with an arrow pressed. Each of ours has been painted at another value
// first, so that what it shows is what its partial repaints left, or what
// pictures drawn for a look first met at an end of the bar give.
#include "desk_form.h"

#include "host/application.h"
#include "host/testing/widgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

enum class Touch { None, HoverThumb, PressArrow };

struct Row {
    const char* name;
    bool vertical;
    int max, from, to;
    Touch touch;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// clang-format off
const Row rows[] = {
    {"BackToTheStart", false, 1000, 500, 0, Touch::None},
    {"FromTheStartToTheMiddle", false, 1000, 0, 400, Touch::None},
    {"ALittleAlong", false, 1000, 400, 430, Touch::None},
    {"OnToTheEnd", true, 1000, 500, 1000, Touch::None},
    {"NegativeMaxRunsFromTheTop", true, -1000, -100, -600, Touch::None},
    {"HoveredThumb", false, 1000, 300, 350, Touch::HoverThumb},
    {"PressedArrow", false, 1000, 600, 500, Touch::PressArrow},
    // A value a pixel's worth short of an end shows that end's picture
    // alone; the middle then needs the other three, drawn from that look.
    {"NearTheStartToTheMiddle", true, 30000, 1, 15000, Touch::None},
    {"NearTheEndToAQuarter", false, 32767, 32766, 8000, Touch::None},
};
// clang-format on

struct Look {
    const char* style;
    bool dark;
};

const Look looks[] = {{"Fusion", false}, {"Windows", false}, {"Fusion", true}, {"Windows", true}};

QPalette darkPalette()
{
    QPalette dark(QColor(0x3a, 0x3a, 0x3a), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return dark;
}

// The toolkit's bar, with the style option it draws from.
class StockBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    QRect partRect(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    }
    QPoint centreOf(QStyle::SubControl part) const { return partRect(part).center(); }
};

class ScrollBarLook : public ::testing::TestWithParam<Row> {
protected:
    void TearDown() override
    {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

// Where `widget` lies in its window's pixels.
QRect inWindow(const QWidget* widget) { return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()}; }

// Hovers or presses `bar` at `part` as the row says, and gives back what the
// window shows of it then; a press is released after.
QImage shownTouched(const host::Form& form, QScrollBar* bar, const StockBar& geometry, Touch touch)
{
    const QStyle::SubControl part =
        touch == Touch::PressArrow ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSlider;
    const QPoint at = geometry.centreOf(part);
    if (touch == Touch::HoverThumb)
        QTest::mouseMove(bar, at);
    if (touch == Touch::PressArrow)
        QTest::mousePress(bar, Qt::LeftButton, {}, at);
    const QImage shown = host::testing::shownPixels(form).copy(inWindow(bar));
    if (touch == Touch::PressArrow)
        QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
    return shown;
}

TEST_P(ScrollBarLook, IsWhatTheStyleDrawsOfTheToolkitsBar)
{
    const Row& row = GetParam();
    for (const Look& look : looks) {
        SCOPED_TRACE(std::string(look.style) + (look.dark ? ", dark" : ""));
        QApplication::setStyle(QString::fromLatin1(look.style));
        QApplication::setPalette(look.dark ? darkPalette() : QApplication::style()->standardPalette());
        auto form = host::start<DeskForm>();
        host::ScrollBar& bar = row.vertical ? form->VScroll1 : form->HScroll1;
        auto* ours = static_cast<QScrollBar*>(host::testing::widget(bar));
        // The pointer over neither bar.
        QTest::mouseMove(host::testing::window(*form), QPoint(150, 80));
        // The dotted frame of a focused bar keeps step with the window's
        // pixels, not the bar's: left out.
        ours->setFocusPolicy(Qt::NoFocus);
        bar.setMax(host::Int16(row.max));
        bar.setLargeChange(host::Int16(std::abs(row.max) / 4 + 1));
        bar.setValue(host::Int16(row.from));
        QCoreApplication::processEvents();
        bar.setValue(host::Int16(row.to));

        // The toolkit's bar of the same size and settings, in the same
        // window, away from ours.
        auto* stock = new StockBar(ours->orientation(), ours->parentWidget());
        stock->setGeometry(QRect(QPoint(0, 0), ours->size()));
        stock->setRange(ours->minimum(), ours->maximum());
        stock->setPageStep(ours->pageStep());
        stock->setSingleStep(ours->singleStep());
        stock->setInvertedAppearance(ours->invertedAppearance());
        stock->setInvertedControls(ours->invertedControls());
        stock->setValue(ours->value());
        stock->setFocusPolicy(ours->focusPolicy());
        stock->show();
        stock->raise();
        ASSERT_FALSE(inWindow(stock).intersects(inWindow(ours)));

        QImage shownOurs = shownTouched(*form, ours, *stock, row.touch);
        QImage shownStock = shownTouched(*form, stock, *stock, row.touch);
        EXPECT_EQ(ours->value(), stock->value());
        if (row.touch == Touch::PressArrow) {
            // Qt 6.8's Fusion shades the border line beside a pressed arrow,
            // a pixel outside the arrow's own rectangle, a step darker than
            // the bar's pictures have it: the arrow and that line are left
            // out, and the rest of the bar (the thumb the press moved) must
            // match.
            const QRect arrow = stock->partRect(QStyle::SC_ScrollBarAddLine).adjusted(-1, -1, 1, 1);
            for (QImage* shown : {&shownOurs, &shownStock}) {
                QPainter blank(shown);
                blank.fillRect(arrow, Qt::black);
            }
        }
        EXPECT_TRUE(shownOurs == shownStock);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ScrollBarLook, ::testing::ValuesIn(rows),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
