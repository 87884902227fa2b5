// SPDX-License-Identifier: MIT
// A move of the canvas repaints only what it changes: after each step of a
// session the window shows exactly what a repaint of every widget shows.
#include "scrollpane_fixture.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

// Runs sessions of drags, resizes and bar movements on a form, and after each step compares the
// window's pixels with a full repaint. The helpers only build the steps as functions; the test
// calls them in order on one pane, so every step starts from the scroll position and size the
// previous one left.
struct Session {
    const char* name;
    std::vector<std::function<void(ScrollpaneFixture&)>> steps;
};

void PrintTo(const Session& session, std::ostream* out) { *out << session.name; }

// `through` must hold at least one point, because the button is released at its last one. Points
// are window pixels, mapped to the canvas anew for each event since the canvas moves during the
// drag.
auto drag(QPoint from, const std::vector<QPoint>& through)
{
    // Captured by value: the step runs long after the arguments that built it are gone.
    return [from, through](ScrollpaneFixture& pane) {
        QWidget* window = host::testing::window(pane.form);
        QWidget* canvas = window->findChild<QWidget*>("Picture1.canvas");
        QTest::mousePress(canvas, Qt::LeftButton, {}, canvas->mapFrom(window, from));
        for (const QPoint pointer : through)
            QTest::mouseMove(canvas, canvas->mapFrom(window, pointer));
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, canvas->mapFrom(window, through.back()));
    };
}

auto resize(float width, float height)
{
    return [width, height](ScrollpaneFixture& pane) { pane.resizeClient(width, height); };
}

auto bars(int h, int v)
{
    return [h, v](ScrollpaneFixture& pane) {
        pane.HScroll1.setValue(host::Int16(h));
        pane.VScroll1.setValue(host::Int16(v));
    };
}

// clang-format off
const Session sessions[] = {
    {"DragsEveryWay",
     {drag({300, 250}, {{280, 240}, {200, 150}, {210, 170}}),
      drag({100, 100}, {{150, 130}, {250, 260}}),
      drag({400, 300}, {{399, 300}, {398, 299}, {300, 100}})}},
    {"BarsToTheirEnds", {bars(1270, 2710), bars(0, 0), bars(635, 1355), bars(1, 2709)}},
    {"ResizedWhileScrolled",
     {bars(600, 1200), resize(6000, 4500), drag({200, 200}, {{150, 120}}), resize(12000, 10995), bars(0, 0),
      resize(8985, 7560), drag({300, 300}, {{200, 250}})}},
};
// clang-format on

class CanvasRepaint : public ::testing::TestWithParam<Session> {};

TEST_P(CanvasRepaint, WindowShowsWhatAFullRepaintShows)
{
    ScrollpaneFixture pane;
    // At this size the bars' Max values are 1270 and 2710, the ends that the BarsToTheirEnds
    // session visits.
    pane.resizeClient(8985, 7560);
    int step = 0;
    for (const auto& act : GetParam().steps) {
        act(pane);
        ++step;
        // Stops at the first difference, as later steps build on this one's state.
        ASSERT_TRUE(host::testing::shownPixels(pane.form) == host::testing::freshPixels(pane.form))
            << "after step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(, CanvasRepaint, ::testing::ValuesIn(sessions),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
