// SPDX-License-Identifier: MIT
// The cost of one month step, walking forward from January of year 1 month
// after month, so that every step draws a month not shown just before:
//   MonthStep/click  a click on "＋" as the user gives it (press and release
//                    through the toolkit to Command2_Click), with the repaint
//                    of what changed, as the window shows it;
//   MonthStep/model  ChangeMonth alone: the heading read back, the new month
//                    drawn into the persistent image and the marker moved.
// At December 9999, the last month shown, the walk starts again at year 1,
// outside the timing.
#include "calendar/form1.h"

#include "host/application.h"
#include "host/testing/widgets.h"

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace {

// Steps from January of year 1 to December 9999.
constexpr long stepsPerWalk = 9999L * 12 - 1;

void walkForward(benchmark::State& state, Form1& form, const std::function<void()>& step)
{
    long left = 0;
    for (auto _ : state) {
        if (left == 0) {
            state.PauseTiming();
            host::Int16 year = 1, month = 1;
            form.Calender(year, month);
            QCoreApplication::processEvents();
            left = stepsPerWalk;
            state.ResumeTiming();
        }
        step();
        --left;
    }
}

void Click(benchmark::State& state)
{
    auto form = host::start<Form1>();
    QCoreApplication::processEvents();
    QWidget* plus = host::testing::window(*form)->findChild<QWidget*>("Command2");
    walkForward(state, *form, [plus] {
        QTest::mouseClick(plus, Qt::LeftButton);
        QCoreApplication::processEvents();
    });
}

void Model(benchmark::State& state)
{
    auto form = host::start<Form1>();
    QCoreApplication::processEvents();
    walkForward(state, *form, [&form] {
        host::Int16 forward = 1;
        form->ChangeMonth(forward);
    });
}

}  // namespace

BENCHMARK(Click)->Name("MonthStep/click")->Unit(benchmark::kMicrosecond);
BENCHMARK(Model)->Name("MonthStep/model")->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    host::Application application(argc, argv, u"ベンチ");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
