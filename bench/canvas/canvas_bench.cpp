// SPDX-License-Identifier: MIT
// scrollpane's costs per event, on Qt's offscreen platform: one move of a
// drag (the move handler, the bars' nested Change, the canvas moved and
// repainted) and one resize of the window (the arrangement of both bars and
// the repaint).
#include "canvas/form1.h"

#include "host/application.h"
#include "host/testing/widgets.h"
#include "host/units.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace {

// Counts the canvas's paint events, to show that each move really repaints.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct OpenForm {
    OpenForm()
    {
        QCoreApplication::processEvents();
        canvas->installEventFilter(&counter);
    }

    // A mouse event on the canvas with the pointer at `pointer` in the window.
    void mouse(QEvent::Type type, QPoint pointer, Qt::MouseButtons buttons)
    {
        const QPointF local = canvas->mapFrom(window, pointer);
        QMouseEvent event(type, local, canvas->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(canvas, &event);
    }

    std::unique_ptr<Form1> form = host::start<Form1>();
    QWidget* window = host::testing::window(*form);
    QWidget* canvas = window->findChild<QWidget*>("Picture1.canvas");
    PaintCounter counter;
};

// Pressed at (300, 250), the pointer goes back and forth between two places
// where both bars take new values (150, 75 and 900, 600 twips), one move an
// iteration, each delivered and repainted.
void dragBackAndForth(benchmark::State& state, OpenForm& open)
{
    open.mouse(QEvent::MouseButtonPress, {300, 250}, Qt::LeftButton);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        open.mouse(QEvent::MouseMove, far ? QPoint(240, 210) : QPoint(290, 245), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    open.mouse(QEvent::MouseButtonRelease, {290, 245}, Qt::NoButton);
}

void DragMove(benchmark::State& state)
{
    OpenForm open;
    dragBackAndForth(state, open);
    state.counters["canvas paints per move"] =
        benchmark::Counter(open.counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragMove)->Unit(benchmark::kMicrosecond);

// The same drag on a window of the given size in device pixels (4K:
// 3840 x 2160), at whatever scale QT_SCALE_FACTOR sets. The picture is made
// larger than the window by `overhang` in each direction, so that every move
// scrolls both bars. With `diagonal` 0 the picture holds only the program's
// own drawing, so that what a move changes stays the same as the window
// grows; with 1 a diagonal is also drawn across all of it, so that what a
// move changes spans the whole view.
void DragMoveLarge(benchmark::State& state)
{
    constexpr int overhang = 600;  // logical pixels
    OpenForm open;
    const double scale = open.window->devicePixelRatioF();
    const QSize window(int(double(state.range(0)) / scale), int(double(state.range(1)) / scale));
    auto& picture = open.form->control<host::PictureBox>("Picture1");
    picture.setWidth(float((window.width() + overhang) * host::units::twipsPerPixel));
    picture.setHeight(float((window.height() + overhang) * host::units::twipsPerPixel));
    if (state.range(2) != 0)
        picture.Line(4, 0, 0, picture.Width(), picture.Height(), 0);
    open.window->resize(window);
    QCoreApplication::processEvents();
    dragBackAndForth(state, open);
    state.counters["scale"] = scale;
    state.counters["canvas paints per move"] =
        benchmark::Counter(open.counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(DragMoveLarge)
    ->ArgNames({"width", "height", "diagonal"})
    ->Args({960, 540, 0})
    ->Args({1920, 1080, 0})
    ->Args({3840, 2160, 0})
    ->Args({960, 540, 1})
    ->Args({1920, 1080, 1})
    ->Args({3840, 2160, 1})
    ->Unit(benchmark::kMicrosecond);

// The handler alone: the move handler and the nested Change handlers, with
// no event delivery and no repaint. Pressed at (4500, 3750) twips, the
// pointer goes back and forth between places 60 and 10 pixels to the left
// and 40 and 5 up; the canvas's coordinates of the pointer follow the canvas.
void DragMoveHandler(benchmark::State& state)
{
    OpenForm open;
    const auto& picture = open.form->control<host::PictureBox>("Picture1");
    auto move = [&](float x, float y) { open.form->Picture1_MouseMove(1, 0, x - picture.Left(), y - picture.Top()); };
    open.form->Picture1_MouseDown(1, 0, 4500, 3750);
    bool far = false;
    for (auto _ : state) {
        far = !far;
        if (far)
            move(3600, 3150);
        else
            move(4350, 3675);
    }
}
BENCHMARK(DragMoveHandler)->Unit(benchmark::kMicrosecond);

// The window alternates between its design size and a larger one that
// changes both bars' places and ranges.
void Resize(benchmark::State& state)
{
    OpenForm open;
    bool large = false;
    for (auto _ : state) {
        large = !large;
        open.window->resize(large ? QSize(640, 560) : QSize(599, 504));
        QCoreApplication::processEvents();
    }
    state.counters["canvas paints per resize"] =
        benchmark::Counter(open.counter.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(Resize)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    host::Application application(argc, argv, u"scrollpane");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
