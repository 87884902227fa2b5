// SPDX-License-Identifier: MIT
// GradientFill against QPainter filling the same rectangle of an image of
// the same format with a QLinearGradient, over bands of several sizes (the
// argument rows: width, height): shadebar's own band, a screen-wide band and
// a whole 8K screen. Both are timed by the clock on the wall, and their
// processor time is that of the whole process, as QPainter may spread large
// fills over threads.
#include "service_interfaces/gradient_fill.h"

#include "host/application.h"
#include "host/form.h"
#include "host/picture_box.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const TRIVERTEX violet = {0, 0, 0xC300, 0x7800, 0xFF00, 0x0000};

TRIVERTEX green(int32_t x, int32_t y) { return {x, y, 0x2F00, 0x8600, 0x4500, 0xF400}; }

// A picture box whose inner area is width x height pixels (a 2-pixel frame
// on each side, 15 twips to a pixel).
host::Layout layoutOf(int width, int height)
{
    return {
        {.kind = host::ControlClass::Form,
         .name = "Form1",
         .width = float((width + 4) * 15),
         .height = float((height + 4) * 15)},
        {.kind = host::ControlClass::PictureBox,
         .name = "Picture1",
         .width = float((width + 4) * 15),
         .height = float((height + 4) * 15)},
    };
}

void GradientFillBand(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    host::Form form(layoutOf(width, height));
    const int32_t hdc = form.control<host::PictureBox>("Picture1").hdc();
    const TRIVERTEX vertices[] = {violet, green(width, height)};
    const GRADIENT_RECT rect = {1, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(GradientFill(hdc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_H));
    state.SetItemsProcessed(state.iterations() * width * height);
}

void QPainterLinearGradientBand(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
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

void bands(benchmark::internal::Benchmark* b)
{
    b->Args({410, 65})
        ->Args({3840, 400})
        ->Args({7680, 4320})
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
}

BENCHMARK(GradientFillBand)->Apply(bands);
BENCHMARK(QPainterLinearGradientBand)->Apply(bands);

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    host::Application application(argc, argv, u"bench");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
