// SPDX-License-Identifier: MIT
// Dragging the canvas: a left press grabs a point, moves bring it back
// under the pointer through the bars' values, a release or a resize ends it.
#include "scrollpane_fixture.h"

#include <QTest>

#include <vector>

namespace {

enum class Event { Down, Move, Up, Resize };

struct Step {
    Event event;
    int button;  // for Resize: unused
    float x, y;  // twips in the canvas; for Resize: the new client size
    int hValue, vValue;
};

struct Scenario {
    const char* name;
    float clientWidth, clientHeight;  // the window before the first step
    int hValueBefore, vValueBefore;
    std::vector<Step> steps;
};

constexpr int left = 1, right = 2, middle = 4, none = 0;

// Design size unless a row says otherwise: HScroll1.Max 1270, VScroll1.Max 2710.
// clang-format off
const Scenario scenarios[] = {
    {"WorkedExample", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0},
      {Event::Move, left, 1900, 1500, 100, 0},
      {Event::Move, left, 1950, 1500, 150, 0},
      {Event::Move, left, 2150, 1500, 150, 0},
      {Event::Move, left, 2149, 1500, 1, 0}}},
    {"AxesAreIndependent", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0}, {Event::Move, left, 2100, 1400, 0, 100}}},
    {"BeyondMaxIsRefusedNotClamped", 8985, 7560, 1200, 2600,
     {{Event::Down, left, 2000, 1500, 1200, 2600},
      {Event::Move, left, 1900, 1300, 1200, 2600},
      {Event::Move, left, 1950, 1450, 1250, 2650}}},
    {"CandidatesRoundTiesToEvenBelowOneRefused", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0},
      {Event::Move, left, 1997.5f, 1500, 2, 0},
      {Event::Move, left, 2000.5f, 1500, 2, 0},
      {Event::Move, left, 2001.5f, 1500, 2, 0},
      {Event::Move, left, 1998.5f, 1500, 4, 0}}},
    {"PressRoundsTiesToEven", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000.5f, 1500.5f, 0, 0},
      {Event::Move, left, 1900, 1400, 100, 100},
      {Event::Up, left, 1900, 1400, 100, 100},
      {Event::Down, left, 2001.5f, 1501.5f, 100, 100},
      {Event::Move, left, 1902, 1402, 200, 200}}},
    // 1997.5 less one float step (2^-13): its seven-digit text is 1997.5,
    // giving the candidate 2.5 and the value 2; the float itself would give 3.
    {"CoordinateIsReadThroughItsText", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0}, {Event::Move, left, 1997.4998779296875f, 1500, 2, 0}}},
    {"NegativeMaxAcceptsNoMove", 12000, 10995, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0},
      {Event::Move, left, 1900, 1400, 0, 0},
      {Event::Move, left, 2100, 1600, 0, 0}}},
    {"MoveBeforeAnyPressDoesNothing", 8985, 7560, 0, 0, {{Event::Move, left, 1900, 1400, 0, 0}}},
    {"RightPressStartsNoDrag", 8985, 7560, 0, 0,
     {{Event::Down, right, 2000, 1500, 0, 0}, {Event::Move, right, 1900, 1400, 0, 0}}},
    {"MiddlePressStartsNoDrag", 8985, 7560, 0, 0,
     {{Event::Down, middle, 2000, 1500, 0, 0}, {Event::Move, middle, 1900, 1400, 0, 0}}},
    {"EveryMovePansWhateverTheButtons", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0}, {Event::Move, none, 1900, 1400, 100, 100}}},
    {"RightReleaseEndsALeftDrag", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0},
      {Event::Move, left, 1900, 1400, 100, 100},
      {Event::Up, right, 1900, 1400, 100, 100},
      {Event::Move, left, 1800, 1300, 100, 100}}},
    {"SecondLeftPressStartsAfresh", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0},
      {Event::Move, left, 1900, 1400, 100, 100},
      {Event::Down, left, 1000, 1000, 100, 100},
      {Event::Move, left, 900, 900, 200, 200}}},
    // 9000 x 7500 gives HScroll1.Max 1255 and VScroll1.Max 2770.
    {"ResizeEndsTheDrag", 8985, 7560, 0, 0,
     {{Event::Down, left, 2000, 1500, 0, 0},
      {Event::Move, left, 1900, 1400, 100, 100},
      {Event::Resize, none, 9000, 7500, 100, 100},
      {Event::Move, left, 1800, 1300, 100, 100}}},
};
// clang-format on

void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

class DragTable : public ScrollpaneFixture, public ::testing::TestWithParam<Scenario> {};

TEST_P(DragTable, ValuesAndCanvasAfterEachStep)
{
    const Scenario& scenario = GetParam();
    resizeClient(7500, 6000);
    resizeClient(scenario.clientWidth, scenario.clientHeight);
    HScroll1.setValue(scenario.hValueBefore);
    VScroll1.setValue(scenario.vValueBefore);
    for (size_t i = 0; i < scenario.steps.size(); ++i) {
        const Step& step = scenario.steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        switch (step.event) {
        case Event::Down:
            form.Picture1_MouseDown(step.button, 0, step.x, step.y);
            break;
        case Event::Move:
            form.Picture1_MouseMove(step.button, 0, step.x, step.y);
            break;
        case Event::Up:
            form.Picture1_MouseUp(step.button, 0, step.x, step.y);
            break;
        case Event::Resize:
            resizeClient(step.x, step.y);
            break;
        }
        EXPECT_EQ(HScroll1.Value().value(), step.hValue);
        EXPECT_EQ(VScroll1.Value().value(), step.vValue);
        EXPECT_EQ(Picture1.Left(), -step.hValue);
        EXPECT_EQ(Picture1.Top(), -step.vValue);
    }
}

INSTANTIATE_TEST_SUITE_P(Drag, DragTable, ::testing::ValuesIn(scenarios),
                         [](const auto& test) { return std::string(test.param.name); });

// Where the user's decimal separator is not '.', reading a coordinate's text
// stops at the separator and the fraction is dropped. Run with a locale that
// writes a decimal comma.
TEST(DecimalComma, FractionOfACoordinateIsDropped)
{
    if (host::floatToText(0.5f) != u"0,5")
        GTEST_SKIP() << "the user's decimal separator is not a comma";
    ScrollpaneFixture window;
    window.resizeClient(8985, 7560);
    window.form.Picture1_MouseDown(left, 0, 2000, 1500);
    window.form.Picture1_MouseMove(left, 0, 1899.75f, 1399.25f);
    EXPECT_EQ(window.HScroll1.Value().value(), 101);
    EXPECT_EQ(window.VScroll1.Value().value(), 101);
}

// A real drag on the canvas widget: the pointer moves in the window, and
// the point of the canvas grabbed at the press stays under it.
TEST(DragWithTheMouse, GrabbedPointStaysUnderThePointer)
{
    ScrollpaneFixture window;
    window.resizeClient(8985, 7560);
    QWidget* frame = host::testing::window(window.form);
    QWidget* canvas = frame->findChild<QWidget*>("Picture1.canvas");
    ASSERT_NE(canvas, nullptr);

    // The point of the canvas at `pointer` in the window, in pixels from
    // the canvas's corner (its frame's border is 2 pixels wide).
    const auto canvasPointAt = [&](QPoint pointer) {
        return pointer - QPoint(int(window.Picture1.Left()) / 15 + 2, int(window.Picture1.Top()) / 15 + 2);
    };
    const QPoint press(200, 150);
    const QPoint grabbed = canvasPointAt(press);
    QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->mapFrom(frame, press));
    for (const QPoint pointer : {QPoint(190, 145), QPoint(170, 130), QPoint(140, 110)}) {
        QTest::mouseMove(canvas, canvas->mapFrom(frame, pointer));
        EXPECT_EQ(canvasPointAt(pointer), grabbed);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->mapFrom(frame, QPoint(140, 110)));
    EXPECT_EQ(window.HScroll1.Value().value(), 900);
    EXPECT_EQ(window.VScroll1.Value().value(), 600);

    QTest::mouseMove(canvas, canvas->mapFrom(frame, QPoint(100, 100)));
    EXPECT_EQ(window.HScroll1.Value().value(), 900) << "the release ended the drag";
}

}  // namespace
