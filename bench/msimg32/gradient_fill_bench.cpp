// GradientFill over a 3840 x 400 band against QPainter filling the same
// rectangle of an image of the same format with a QLinearGradient. Both are
// timed by the clock on the wall, and their processor time is that of the
// whole process: Qt spreads large fills over threads, so the calling
// thread's time alone would flatter it. `taskset -c 0` compares them on one
// processor.
#include "platform/msimg32/gradient_fill.h"

#include "host/application.h"
#include "host/form.h"
#include "host/picture_box.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int width = 3840;
constexpr int height = 400;

// A picture box whose inner area is 3840 x 400 pixels (a 2-pixel frame on
// each side, 15 twips to a pixel).
const host::Layout layout = {
    {.kind = host::ControlClass::Form, .name = "Form1", .width = (width + 4) * 15, .height = (height + 4) * 15},
    {.kind = host::ControlClass::PictureBox, .name = "Picture1", .width = (width + 4) * 15,
     .height = (height + 4) * 15},
};

void GradientFillBand(benchmark::State& state)
{
    host::Form form(layout);
    const int32_t hdc = form.control<host::PictureBox>("Picture1").hdc();
    const TRIVERTEX vertices[] = {{0, 0, 0xC300, 0x7800, 0xFF00, 0x0000}, {width, height, 0x2F00, 0x8600, 0x4500, 0xF400}};
    const GRADIENT_RECT rect = {1, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(GradientFill(hdc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(GradientFillBand)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

void QPainterLinearGradientBand(benchmark::State& state)
{
    QImage image(width, height, QImage::Format_RGB32);
    QLinearGradient gradient(0, 0, width, 0);
    gradient.setColorAt(0, QColor(0xC3, 0x78, 0xFF));
    gradient.setColorAt(1, QColor(0x2F, 0x86, 0x45));
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, width, height, gradient);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(QPainterLinearGradientBand)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    host::Application application(argc, argv, u"bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
