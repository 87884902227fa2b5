// SPDX-License-Identifier: MIT
// The cost of one month step: ChangeMonth reading the heading back,
// drawing the new month into the persistent image and moving the marker;
// with argument 1 also the repaint of what changed, as the window shows it.
#include "calendar/form1.h"

#include "host/application.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdlib>

static void MonthStep(benchmark::State& state)
{
    const bool repaint = state.range(0) != 0;
    auto form = host::start<Form1>();
    QCoreApplication::processEvents();
    host::Int16 forward = 1, back = -1;
    bool ahead = false;
    for (auto _ : state) {
        // Forward and back in turn, so the month stays near September 2004.
        form->ChangeMonth(ahead ? back : forward);
        ahead = !ahead;
        if (repaint)
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(MonthStep)->ArgName("repaint")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    host::Application application(argc, argv, u"ベンチ");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
