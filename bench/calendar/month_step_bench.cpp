// The cost of one month step: ChangeMonth reading the heading back,
// drawing the new month into the persistent image and moving the marker,
// then the repaint of what changed.
#include "calendar/form1.h"

#include "host/application.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

static void MonthStep(benchmark::State& state)
{
    auto form = host::start<Form1>();
    QCoreApplication::processEvents();
    host::Int16 forward = 1, back = -1;
    bool ahead = false;
    for (auto _ : state) {
        // Forward and back in turn, so the month stays near September 2004.
        form->ChangeMonth(ahead ? back : forward);
        ahead = !ahead;
        QCoreApplication::processEvents();
    }
}
BENCHMARK(MonthStep)->Unit(benchmark::kMicrosecond);

// The step alone, before the window system shows it.
static void MonthStepDrawing(benchmark::State& state)
{
    auto form = host::start<Form1>();
    QCoreApplication::processEvents();
    host::Int16 forward = 1, back = -1;
    bool ahead = false;
    for (auto _ : state) {
        form->ChangeMonth(ahead ? back : forward);
        ahead = !ahead;
    }
    QCoreApplication::processEvents();
}
BENCHMARK(MonthStepDrawing)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    host::Application application(argc, argv, u"ベンチ");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
