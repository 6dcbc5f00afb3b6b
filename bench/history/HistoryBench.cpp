// What the practice history costs the user: recording one answer on the GUI
// thread, and opening the progress window on a long history (100,000
// answers over several skills, positions and months), with the file's size.
#include "ErrorSink.h"
#include "HistoryRecorder.h"
#include "MainWindow.h"
#include "ProgressController.h"
#include "SettingsStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>

using namespace kelvaro;

namespace {

constexpr int GeneratedAnswers = 100'000;
constexpr int AnswersPerDrill = 40;
constexpr int Days = 120;
constexpr std::int64_t DayMs = 24LL * 3600 * 1000;

std::int64_t nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// A history as a steady user builds it: a drill of forty answers a few
// times a day for four months, every skill, most answers right, times from
// half a second to several seconds. Written in one transaction; the store
// makes the file and its schema first.
void generateHistory(const std::string& path) {
    {
        HistoryStore store;
        store.open(path, nowMs());
    }
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* session = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO sessions(started_utc_ms, drill_type, drill_mode, adaptive) "
                       "VALUES(?, ?, ?, ?)",
                       -1, &session, nullptr);
    sqlite3_stmt* answer = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO answers(session, time_utc_ms, skill, string, fret, asked, "
                       "given, correct, response_ms, input, adaptive) "
                       "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &answer, nullptr);
    std::mt19937 random(7);
    std::lognormal_distribution<double> seconds(0.4, 0.5);
    const int drills = GeneratedAnswers / AnswersPerDrill;
    const std::int64_t start = nowMs() - Days * DayMs;
    for (int d = 0; d < drills; ++d) {
        const std::int64_t began = start + std::int64_t(d) * (Days * DayMs / drills);
        const int skill = d % SkillCount;
        sqlite3_bind_int64(session, 1, began);
        sqlite3_bind_int(session, 2, static_cast<int>(drillTypeOf(static_cast<Skill>(skill))));
        sqlite3_bind_int(session, 3, 3);
        sqlite3_bind_int(session, 4, d % 3 == 0);
        sqlite3_step(session);
        sqlite3_reset(session);
        const std::int64_t id = sqlite3_last_insert_rowid(db);
        for (int a = 0; a < AnswersPerDrill; ++a) {
            const int string = 1 + int(random() % 6);
            const int fret = int(random() % 20);
            const int ms = std::clamp(int(seconds(random) * 1000), 300, 20'000);
            const std::string given = "s" + std::to_string(string) + "f" + std::to_string(fret);
            sqlite3_bind_int64(answer, 1, id);
            sqlite3_bind_int64(answer, 2, began + a * 4000LL);
            sqlite3_bind_int(answer, 3, skill);
            sqlite3_bind_int(answer, 4, string);
            sqlite3_bind_int(answer, 5, fret);
            sqlite3_bind_text(answer, 6, "f1s", -1, SQLITE_STATIC);
            sqlite3_bind_text(answer, 7, given.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(answer, 8, random() % 5 != 0);
            sqlite3_bind_int(answer, 9, ms);
            sqlite3_bind_int(answer, 10, 0);
            sqlite3_bind_int(answer, 11, 0);
            sqlite3_step(answer);
            sqlite3_reset(answer);
        }
    }
    sqlite3_finalize(session);
    sqlite3_finalize(answer);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// One generated history shared by the benchmarks that read it.
const std::string& generatedHistory() {
    static QTemporaryDir folder;
    static const std::string path = [] {
        const std::string p = QDir(folder.path()).filePath("history.sqlite").toStdString();
        generateHistory(p);
        return p;
    }();
    return path;
}

std::uintmax_t historyBytes(const std::string& path) {
    std::error_code error;
    std::uintmax_t bytes = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const auto size = std::filesystem::file_size(path + suffix, error);
        if (!error)
            bytes += size;
    }
    return bytes;
}

double medianOf(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::nth_element(values.begin(), values.begin() + long(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// One verdict through the recorder, as the drill hands it over on the GUI
// thread, onto the long history.
void BM_RecordAnswer(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = QDir(folder.path()).filePath("history.sqlite").toStdString();
    std::filesystem::copy_file(generatedHistory(), path);
    HistoryRecorder recorder(path);
    recorder.drillBegun(DrillType::ShowNote, 3, false);
    std::vector<double> costs;
    int i = 0;
    for (auto _ : state) {
        const Position at{1 + i % 6, i % 20};
        const Verdict verdict{DrillType::ShowNote, 3, {"f1s", at}, "s6f5", i % 4 != 0, 1500, false};
        const auto begin = std::chrono::steady_clock::now();
        recorder.judged(verdict);
        costs.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
                .count());
        ++i;
    }
    state.counters["median_us"] = medianOf(costs);
    state.counters["slowest_us"] =
        costs.empty() ? 0 : *std::max_element(costs.begin(), costs.end());
}
BENCHMARK(BM_RecordAnswer)->Unit(benchmark::kMicrosecond);

// From the request to a painted window: the store opened, the drills, the
// trend and the chosen skill read and shown, the window laid out and drawn.
void BM_OpenProgressWindow(benchmark::State& state) {
    const std::string& path = generatedHistory();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir settings;
        auto window = std::make_unique<MainWindow>(SettingsStore(settings.path()));
        window->history().setPath(path);
        state.ResumeTiming();
        window->progress().openWindow();
        QImage shot = window->progress().window()->grab().toImage();
        benchmark::DoNotOptimize(shot.bits());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["answers"] = GeneratedAnswers;
    state.counters["file_MB"] = double(historyBytes(path)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenProgressWindow)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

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
