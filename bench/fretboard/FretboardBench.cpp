// Hit testing, one hover event and a full repaint of the main window.
#include "ErrorSink.h"
#include "FretboardGeometry.h"
#include "FretboardView.h"
#include "MainWindow.h"

#include <QTemporaryDir>

#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace kelvaro;

namespace {

// Each window keeps its settings in a scratch folder of its own.
struct BenchWindow {
    QTemporaryDir folder;
    MainWindow window{SettingsStore(folder.path())};
};

void BM_HitTestFretboard(benchmark::State& state) {
    FretboardGeometry geometry(classicalSkin());
    geometry.setSize(1920, 1200);
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(geometry.hitTest(x, 900)); // string 6: the longest scan
        x = (x + 37) % 1920;
    }
}
BENCHMARK(BM_HitTestFretboard);

void BM_HoverEvent(benchmark::State& state) {
    BenchWindow bench;
    MainWindow& window = bench.window;
    window.show();
    FretboardView* view = window.fretboard();
    int i = 0;
    for (auto _ : state) {
        const QPointF pos(100 + (i++ % 400), 330);
        QMouseEvent move(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
    }
}
BENCHMARK(BM_HoverEvent);

void BM_RepaintWindow(benchmark::State& state) {
    BenchWindow bench;
    MainWindow& window = bench.window;
    window.resize(int(state.range(0)) + 2, int(state.range(1)) + 2);
    window.show();
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&target); // the picture is scaled once for this size
    for (auto _ : state) {
        window.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}
BENCHMARK(BM_RepaintWindow)->Args({800, 500})->Args({1920, 1200})->Unit(benchmark::kMillisecond);

// A skin switch decodes the other picture at the size shown: at the usual
// window size the start-up cost of the fretboard, at a large one what a
// resize costs.
void BM_SkinSwitchAndPaint(benchmark::State& state) {
    BenchWindow bench;
    MainWindow& window = bench.window;
    window.resize(int(state.range(0)) + 2, int(state.range(1)) + 2);
    window.show();
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.switchSkin();
        window.render(&target);
    }
}
BENCHMARK(BM_SkinSwitchAndPaint)
    ->Args({800, 500})
    ->Args({1920, 1200})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    KelvaroApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
