// How long painting takes at 1920 x 1080: a paint of the whole window, and the empty board.
// The HiDPI case draws the same device pixels for a window of half the logical size.
// SPDX-License-Identifier: GPL-3.0-or-later
#include "display/board_painter.h"
#include "paint_fixture.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using tolvix::test::GameSetup;
using tolvix::test::PaintRig;

GameSetup FullHd(int shape) {
    return {.shape = shape,
            .size = 7,
            .players = 4,
            .humans = 1,
            .level = 0,
            .clientWidth = 1920,
            .clientHeight = 1020,
            .screenWidth = 1920,
            .screenHeight = 1080};
}

// An ordinary paint of the whole window during play: background copy into the window image,
// then pieces, the square and its texts over it.
void BM_FullPaint(benchmark::State& state) {
    PaintRig rig(FullHd(static_cast<int>(state.range(0))));
    rig.Start(0);
    rig.doc().state.stage = tolvix::TurnStage::Thrown;
    rig.PaintAll(); // the board itself is painted once, by the first paint
    for (auto _ : state) {
        rig.PaintAll();
        benchmark::DoNotOptimize(rig.view().screen().constBits());
    }
}
BENCHMARK(BM_FullPaint)->ArgName("circle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same ordinary paint at a device pixel ratio of 2: 960 x 510 logical pixels on a screen
// of 960 x 540, so the same 1920 x 1080 device pixels.
void BM_FullPaintHiDpi(benchmark::State& state) {
    GameSetup setup = FullHd(static_cast<int>(state.range(0)));
    setup.clientWidth = 960;
    setup.clientHeight = 510;
    setup.screenWidth = 960;
    setup.screenHeight = 540;
    setup.devicePixelRatio = 2.0;
    PaintRig rig(setup);
    rig.Start(0);
    rig.doc().state.stage = tolvix::TurnStage::Thrown;
    rig.PaintAll();
    for (auto _ : state) {
        rig.PaintAll();
        benchmark::DoNotOptimize(rig.view().screen().constBits());
    }
}
BENCHMARK(BM_FullPaintHiDpi)->ArgName("circle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The paint after a resize: the empty board too. The window's width changes by two pixels
// each time, so the board moves by one.
void BM_PaintAfterResize(benchmark::State& state) {
    PaintRig rig(FullHd(static_cast<int>(state.range(0))));
    rig.PaintAll();
    tolvix::BoardGeometry& d = rig.geo();
    const int width = d.clientWidth;
    for (auto _ : state) {
        d.LayoutForResize(d.clientWidth == width ? width - 2 : width, d.clientHeight,
                          d.captionHeight, d.menuHeight);
        rig.PaintAll();
        benchmark::DoNotOptimize(rig.view().screen().constBits());
    }
}
BENCHMARK(BM_PaintAfterResize)->ArgName("circle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// PaintBoard alone on a grey surface, size 7.
void BM_PaintBoard(benchmark::State& state) {
    PaintRig rig(FullHd(static_cast<int>(state.range(0))));
    QImage surface(1920, 1080, QImage::Format_RGB32);
    const QRect all = surface.rect();
    for (auto _ : state) {
        surface.fill(QColor(128, 128, 128));
        tolvix::paint::PaintBoard(surface, all, rig.doc(), rig.geo());
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_PaintBoard)->ArgName("circle")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
