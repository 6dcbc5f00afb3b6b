// Listening in real time, from a recording played into the input path at
// the pace a microphone delivers it, on the audio thread, with the verdicts
// arriving on the main thread as the program receives them:
//  - OnsetToHeard: from the moment a pluck's first sample is due to its
//    heard note reaching the main thread; the median over the take is the
//    reported time, the worst is a counter.
//  - CpuWhileListening: the whole process's CPU time while listening, as a
//    share of one core (cpu_percent).
#include "AudioInput.h"
#include "PluckedTake.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <vector>

using namespace kelvaro;

namespace {

constexpr int LeadMs = 300;
constexpr int SpacingMs = 600;
// Two rounds over the open strings and the notes of the A minor scale.
const std::vector<int> Played = {40, 45, 50, 55, 59, 64, 45, 47, 48, 50, 52, 53, 55, 57,
                                 40, 45, 50, 55, 59, 64, 57, 59, 60, 62, 64, 65, 67, 69};

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Run {
    std::vector<double> latenciesMs;
    int wrong = 0;
    double cpuPercent = 0.0;
};

Run listenToTake(const QString& path) {
    QThread audio;
    auto* input =
        new AudioInput({[] { return QList<QAudioDevice>(); }, [] { return QAudioDevice(); }}, path);
    input->moveToThread(&audio);
    QObject::connect(&audio, &QThread::finished, input, &QObject::deleteLater);
    audio.start();

    Run run;
    QEventLoop loop;
    QObject receiver;
    std::size_t next = 0;
    QObject::connect(input, &AudioInput::heard, &receiver, [&](int midi, double, qint64) {
        const std::int64_t now = AudioInput::nowMs();
        // The nearest pluck due before now is the one heard.
        const double sinceStart = double(now - input->fileStartMs());
        const int index =
            std::clamp(int((sinceStart - LeadMs) / SpacingMs), 0, int(Played.size()) - 1);
        run.latenciesMs.push_back(sinceStart - LeadMs - index * SpacingMs);
        if (midi != Played[std::size_t(index)])
            ++run.wrong;
        ++next;
    });
    const double cpuBefore = processCpuSeconds();
    const std::int64_t wallBefore = AudioInput::nowMs();
    QMetaObject::invokeMethod(
        input, [input] { input->start({}); }, Qt::QueuedConnection);
    QTimer::singleShot(LeadMs + SpacingMs * int(Played.size()) + 300, &loop, &QEventLoop::quit);
    loop.exec();
    const double cpu = processCpuSeconds() - cpuBefore;
    const double wall = double(AudioInput::nowMs() - wallBefore) / 1000.0;
    run.cpuPercent = 100.0 * cpu / wall;
    QMetaObject::invokeMethod(input, &AudioInput::stop, Qt::BlockingQueuedConnection);
    audio.quit();
    audio.wait();
    run.wrong += int(Played.size()) - int(next);
    return run;
}

void onsetToHeard(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("take.wav"));
    if (!take::writeWav(path, {take::plucks(Played, LeadMs, SpacingMs)})) {
        state.SkipWithError("cannot write the take");
        return;
    }
    for (auto _ : state) {
        Run run = listenToTake(path);
        if (run.latenciesMs.empty()) {
            state.SkipWithError("nothing was heard");
            return;
        }
        std::sort(run.latenciesMs.begin(), run.latenciesMs.end());
        const double median = run.latenciesMs[run.latenciesMs.size() / 2];
        state.SetIterationTime(median / 1000.0);
        state.counters["median_ms"] = median;
        state.counters["worst_ms"] = run.latenciesMs.back();
        state.counters["notes"] = double(Played.size());
        state.counters["missed_or_wrong"] = run.wrong;
        state.counters["cpu_percent"] = run.cpuPercent;
    }
}

} // namespace

BENCHMARK(onsetToHeard)
    ->Name("OnsetToHeardAndCpuWhileListening")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
