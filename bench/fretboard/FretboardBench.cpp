// Hit testing, one hover event and a full repaint of the main window.
#include "app/ErrorSink.h"
#include "app/MainWindow.h"
#include "model/FretboardGeometry.h"
#include "views/FretboardView.h"
#include "views/StaffView.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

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

// Notes when the staff view has been sent a paint event: the paint has
// been done once the event loop pass that delivered it returns.
class PaintFlag : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// One pointer move onto another position, until the staff shows its note:
// the hit test, the staff's new preview and its paint through the event
// loop, as a user sees it. Two positions of other notes take turns, so that
// every move changes the staff. The time is wall-clock (the event loop is
// spun meanwhile).
void BM_HoverEvent(benchmark::State& state) {
    BenchWindow bench;
    MainWindow& window = bench.window;
    window.show();
    FretboardView* view = window.fretboard();
    PaintFlag flag;
    window.staff()->installEventFilter(&flag);
    FretboardGeometry geometry(classicalSkin());
    geometry.setSize(view->width(), view->height());
    std::vector<QPointF> places;
    for (Position p : {Position{1, 5}, Position{6, 7}}) {
        const FretRect r = geometry.rect(p);
        places.emplace_back((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    }
    auto hover = [&](const QPointF& pos) {
        flag.painted = false;
        QMouseEvent move(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        QElapsedTimer waited;
        waited.start();
        while (!flag.painted && waited.elapsed() < 2000)
            QCoreApplication::processEvents();
        return flag.painted;
    };
    // The first hover loads the sound module and the staff's pictures.
    hover(places[1]);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!hover(places[i++ % places.size()])) {
            state.SkipWithError("the staff was not painted after a hover");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_HoverEvent)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
