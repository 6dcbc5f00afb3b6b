// Hit testing, one hover event, a full repaint of the main window and a
// switch of instrument, for the instruments the user can choose.
#include "app/ErrorSink.h"
#include "app/MainWindow.h"
#include "model/FretboardGeometry.h"
#include "model/InstrumentPresets.h"
#include "views/FretboardView.h"
#include "views/NeckLook.h"
#include "views/NeckPainter.h"
#include "views/StaffView.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <QMouseEvent>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

using namespace kelvaro;

namespace {

InstrumentChoice choiceOf(const std::string& preset) {
    InstrumentChoice choice;
    choice.preset = preset;
    return choice;
}

// The necks a hover and a switch are timed on: the default guitar and one
// of each other string count and family. Repaints are timed on every preset.
const char* const SampleInstruments[] = {"guitar",  "bass4",   "bass5",
                                         "guitar7", "guitar8", "ukulele"};

// Each window keeps its settings in a scratch folder of its own, and shows
// the instrument it is given.
struct BenchWindow {
    explicit BenchWindow(const std::string& preset) {
        Settings next = window.settings();
        next.instrument = choiceOf(preset);
        window.applySettings(next);
    }
    QTemporaryDir folder;
    MainWindow window{SettingsStore(folder.path())};
};

// Notes when a widget has been sent a paint event: the paint has been done
// once the event loop pass that delivered it returns.
class PaintFlag : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
    // Spins the event loop until the paint is done; false after 2 s without.
    bool waitForPaint() {
        QElapsedTimer waited;
        waited.start();
        while (!painted && waited.elapsed() < 2000)
            QCoreApplication::processEvents();
        return painted;
    }
};

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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

// The middle of a position's rectangle, or nothing where the view does not
// place it.
std::optional<QPointF> middleOf(const FretboardGeometry& geometry, Position p) {
    const FretRect r = geometry.rect(p);
    if (r.right <= r.left || r.bottom <= r.top)
        return std::nullopt;
    const QPointF middle((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
    if (geometry.hitTest(int(middle.x()), int(middle.y())) != p)
        return std::nullopt;
    return middle;
}

// One pointer move onto another position, until the staff shows its note:
// the hit test, the staff's new preview and its paint through the event
// loop, as a user sees it. A position on the highest string and one on the
// lowest that the board shows, of other notes, take turns, so that every
// move changes the staff. The time is wall-clock (the event loop is spun
// meanwhile).
void BM_HoverEvent(benchmark::State& state, const std::string& preset, int width, int height) {
    BenchWindow bench(preset);
    MainWindow& window = bench.window;
    window.resize(width + 2 * MainWindow::Border, height + 2 * MainWindow::Border);
    window.show();
    FretboardView* view = window.fretboard();
    PaintFlag flag;
    window.staff()->installEventFilter(&flag);
    const FretboardGeometry& geometry = view->fretboardGeometry();
    const Instrument instrument = makeInstrument(window.settings().instrument);
    const Position high{1, 5};
    std::optional<QPointF> highPlace = middleOf(geometry, high);
    std::optional<QPointF> lowPlace;
    int lowString = instrument.strings();
    for (; lowString > 1; --lowString) {
        // Fret 2 or 3 of the lowest string, whichever is not the high note.
        for (int fret = 2; fret <= 3 && !lowPlace; ++fret) {
            const Position low{lowString, fret};
            if (instrument.soundingMidi(low) != instrument.soundingMidi(high))
                lowPlace = middleOf(geometry, low);
        }
        if (lowPlace)
            break;
    }
    if (!highPlace || !lowPlace) {
        state.SkipWithError("the board shows no two positions of other notes to hover");
        return;
    }
    state.SetLabel(lowString == instrument.strings()
                       ? preset
                       : preset + ", string " + std::to_string(lowString) + " of " +
                             std::to_string(instrument.strings()) + " shown lowest");
    const std::vector<QPointF> places{*highPlace, *lowPlace};
    auto hover = [&](const QPointF& pos) {
        flag.painted = false;
        QMouseEvent move(QEvent::MouseMove, pos, view->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(view, &move);
        return flag.waitForPaint();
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
        state.SetIterationTime(secondsSince(start));
    }
}

void BM_RepaintWindow(benchmark::State& state, const std::string& preset, int width, int height) {
    BenchWindow bench(preset);
    MainWindow& window = bench.window;
    window.resize(width + 2 * MainWindow::Border, height + 2 * MainWindow::Border);
    window.show();
    if (window.size() != QSize(width + 2 * MainWindow::Border, height + 2 * MainWindow::Border)) {
        state.SkipWithError("the window did not take the size asked for");
        return;
    }
    QImage target(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&target); // what is made once for this size is made here
    for (auto _ : state) {
        window.render(&target);
        benchmark::DoNotOptimize(target.bits());
    }
}

// A change of instrument as the preferences apply it, until the window's
// next frame is done: what follows the instrument (its table, the board, the
// staff) and one whole repaint through the event loop, as a user sees it
// (the pass of the event loop that paints the board ends with that frame).
// Each iteration switches from the guitar to the other instrument or back.
// The time is wall-clock.
void BM_InstrumentSwitch(benchmark::State& state, const std::string& preset, int width,
                         int height) {
    BenchWindow bench("guitar");
    MainWindow& window = bench.window;
    window.resize(width + 2 * MainWindow::Border, height + 2 * MainWindow::Border);
    window.show();
    PaintFlag flag;
    window.fretboard()->installEventFilter(&flag);
    const InstrumentChoice choices[2] = {choiceOf(preset), choiceOf("guitar")};
    auto apply = [&](const InstrumentChoice& choice) {
        Settings next = window.settings();
        next.instrument = choice;
        flag.painted = false;
        window.applySettings(next);
        // The frame after it repaints the whole window, whatever the parts
        // that follow the instrument asked to repaint themselves.
        for (QWidget* part : window.findChildren<QWidget*>())
            part->update();
        return flag.waitForPaint();
    };
    apply(choices[1]); // the first frame, and the window laid out at its size
    std::size_t i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!apply(choices[i++ % 2])) {
            state.SkipWithError("the window was not painted after a change of instrument");
            return;
        }
        state.SetIterationTime(secondsSince(start));
    }
}

// A drawn neck painted whole at a size, on one thread or on as many as the
// view would use, its woods already made: what a first frame, a
// resize or a change of look or instrument waits for.
void BM_PaintNeck(benchmark::State& state, const std::string& preset, int width, int height,
                  bool oneThread) {
    FretboardGeometry geometry(classicalSkin(), makeInstrument(choiceOf(preset)));
    geometry.setSize(width, height);
    const NeckLook look = neckLook(geometry.instrument().family, classicalSkin());
    NeckPainter::paint(geometry.neck(), look, 1.0); // the first painting starts the pool
    for (auto _ : state) {
        const QImage neck = oneThread ? NeckPainter::paint(geometry.neck(), look, 1.0, 0)
                                      : NeckPainter::paint(geometry.neck(), look, 1.0);
        benchmark::DoNotOptimize(neck.constBits());
    }
}

void registerBenchmarks() {
    struct Size {
        int width, height;
    };
    auto hover = [](const std::string& name, Size size) {
        const std::string wxh = std::to_string(size.width) + "x" + std::to_string(size.height);
        benchmark::RegisterBenchmark(("BM_HoverEvent/" + name + "/" + wxh).c_str(), BM_HoverEvent,
                                     name, size.width, size.height)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    for (const char* preset : SampleInstruments)
        hover(preset, {800, 500});
    // Maximised, the staff and the board paint their pictures scaled.
    hover("guitar", {1920, 1200});
    hover("guitar", {3840, 2160});
    for (const Size size : {Size{800, 500}, Size{1920, 1200}, Size{3840, 2160}})
        for (const char* preset : {"bass5", "ukulele"})
            for (const bool oneThread : {true, false}) {
                const std::string name =
                    std::string("BM_PaintNeck/") + preset + "/" + std::to_string(size.width) + "x" +
                    std::to_string(size.height) + (oneThread ? "/one-thread" : "/threads");
                benchmark::RegisterBenchmark(name.c_str(), BM_PaintNeck, preset, size.width,
                                             size.height, oneThread)
                    ->UseRealTime()
                    ->Unit(benchmark::kMillisecond);
            }
    for (const Size size : {Size{800, 500}, Size{1920, 1200}, Size{3840, 2160}}) {
        const std::string wxh = std::to_string(size.width) + "x" + std::to_string(size.height);
        for (const InstrumentPreset& preset : instrumentPresets()) {
            const std::string name(preset.keyword);
            // Every neck at the largest size; the default one at the others.
            if (size.width != 3840 && name != "guitar")
                continue;
            benchmark::RegisterBenchmark(("BM_RepaintWindow/" + name + "/" + wxh).c_str(),
                                         BM_RepaintWindow, name, size.width, size.height)
                ->Unit(benchmark::kMillisecond);
        }
        if (size.width == 3840)
            continue;
        for (const char* preset : SampleInstruments) {
            const std::string name(preset);
            if (name == "guitar")
                continue;
            benchmark::RegisterBenchmark(("BM_InstrumentSwitch/" + name + "/" + wxh).c_str(),
                                         BM_InstrumentSwitch, name, size.width, size.height)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

// A skin switch decodes the other picture at the size shown: at the usual
// window size the start-up cost of the fretboard, at a large one what a
// resize costs.
void BM_SkinSwitchAndPaint(benchmark::State& state) {
    BenchWindow bench("guitar");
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
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
