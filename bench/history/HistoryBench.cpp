// What the practice history costs the user, on histories of 100,000 and
// 1,000,000 answers (about three years of daily practice):
//  - recording one answer through the recorder on the GUI thread;
//  - the history file's size after answers written one by one through the
//    recorder, as drills write them;
//  - opening the progress window: how long the GUI thread is blocked at
//    most, how long until the window shows the history, and how much the
//    program's memory grows meanwhile;
//  - the start of a weak-spot drill: the weights drawn from the history.
// Each figure names the rows it counted in the file it used. Run one size
// per process (--benchmark_filter=.../1000000) for honest memory figures:
// memory freed by an earlier run stays with the allocator.
#include "OldHistoryFile.h"
#include "app/ErrorSink.h"
#include "app/HistoryRecorder.h"
#include "app/MainWindow.h"
#include "app/ProgressController.h"
#include "settings/SettingsStore.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>

using namespace kelvaro;

namespace {

constexpr int AnswersPerDrill = 40;
// Three years of daily practice for a million answers: about 23 drills a day.
constexpr int AnswersPerDay = 1'000'000 / (3 * 365);
constexpr std::int64_t DayMs = 24LL * 3600 * 1000;

std::int64_t nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

void check(int result, int expected, sqlite3* db, const char* what) {
    if (result != expected)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

std::int64_t countRows(const std::string& path, const char* table) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK, db, "open");
    sqlite3_stmt* count = nullptr;
    const std::string sql = std::string("SELECT count(*) FROM ") + table;
    check(sqlite3_prepare_v2(db, sql.c_str(), -1, &count, nullptr), SQLITE_OK, db, "count");
    check(sqlite3_step(count), SQLITE_ROW, db, "count");
    const std::int64_t rows = sqlite3_column_int64(count, 0);
    sqlite3_finalize(count);
    sqlite3_close(db);
    return rows;
}

// A history as a steady user builds it: drills of forty answers every day,
// every skill, most answers right, times from half a second to several
// seconds, the last drill yesterday. Written in one transaction.
void generateHistory(const std::string& path, int answers) {
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), SQLITE_OK, db, "open");
    // The file as the first version of the history wrote it: the program
    // that opens it brings it up to date, as it does for a user's file.
    check(sqlite3_exec(db, test::HistoryV1Schema, nullptr, nullptr, nullptr), SQLITE_OK, db,
          "schema");
    check(sqlite3_exec(db, "PRAGMA user_version=1", nullptr, nullptr, nullptr), SQLITE_OK, db,
          "version");
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK, db, "begin");
    sqlite3_stmt* session = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO sessions(started_utc_ms, drill_type, drill_mode, "
                             "adaptive) VALUES(?, ?, ?, ?)",
                             -1, &session, nullptr),
          SQLITE_OK, db, "prepare");
    sqlite3_stmt* answer = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO answers(session, time_utc_ms, skill, string, fret, "
                             "asked, given, correct, response_ms, input, adaptive) "
                             "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             -1, &answer, nullptr),
          SQLITE_OK, db, "prepare");
    std::mt19937 random(7);
    std::lognormal_distribution<double> seconds(0.4, 0.5);
    const int drills = answers / AnswersPerDrill;
    const int days = std::max(1, answers / AnswersPerDay);
    const std::int64_t start = nowMs() - (days + 1) * DayMs;
    for (int d = 0; d < drills; ++d) {
        const std::int64_t began = start + std::int64_t(d) * (days * DayMs / drills);
        const int skill = d % SkillCount;
        check(sqlite3_bind_int64(session, 1, began), SQLITE_OK, db, "bind");
        check(
            sqlite3_bind_int(session, 2, static_cast<int>(drillTypeOf(static_cast<Skill>(skill)))),
            SQLITE_OK, db, "bind");
        check(sqlite3_bind_int(session, 3, 3), SQLITE_OK, db, "bind");
        check(sqlite3_bind_int(session, 4, d % 3 == 0), SQLITE_OK, db, "bind");
        check(sqlite3_step(session), SQLITE_DONE, db, "insert session");
        check(sqlite3_reset(session), SQLITE_OK, db, "reset");
        const std::int64_t id = sqlite3_last_insert_rowid(db);
        for (int a = 0; a < AnswersPerDrill; ++a) {
            const int string = 1 + int(random() % 6);
            const int fret = int(random() % 20);
            const int ms = std::clamp(int(seconds(random) * 1000), 300, 20'000);
            const std::string given = "s" + std::to_string(string) + "f" + std::to_string(fret);
            int bound = sqlite3_bind_int64(answer, 1, id);
            bound |= sqlite3_bind_int64(answer, 2, began + a * 4000LL);
            bound |= sqlite3_bind_int(answer, 3, skill);
            bound |= sqlite3_bind_int(answer, 4, string);
            bound |= sqlite3_bind_int(answer, 5, fret);
            bound |= sqlite3_bind_text(answer, 6, "f1s", -1, SQLITE_STATIC);
            bound |= sqlite3_bind_text(answer, 7, given.c_str(), -1, SQLITE_TRANSIENT);
            bound |= sqlite3_bind_int(answer, 8, random() % 5 != 0);
            bound |= sqlite3_bind_int(answer, 9, ms);
            bound |= sqlite3_bind_int(answer, 10, 0);
            bound |= sqlite3_bind_int(answer, 11, 0);
            check(bound, SQLITE_OK, db, "bind");
            check(sqlite3_step(answer), SQLITE_DONE, db, "insert answer");
            check(sqlite3_reset(answer), SQLITE_OK, db, "reset");
        }
    }
    sqlite3_finalize(session);
    sqlite3_finalize(answer);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK, db, "commit");
    check(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK,
          db, "checkpoint");
    check(sqlite3_close(db), SQLITE_OK, db, "close");
    const std::int64_t written = countRows(path, "answers");
    if (written != std::int64_t(drills) * AnswersPerDrill)
        throw std::runtime_error("the generated history holds " + std::to_string(written) +
                                 " answers");
}

// One generated history per size, kept for the process; each run works on
// a copy, brought up to date by the program as a user's file would be.
const std::string& generatedHistory(int answers) {
    static QTemporaryDir folder;
    static std::map<int, std::string> paths;
    auto found = paths.find(answers);
    if (found == paths.end()) {
        const std::string p = QDir(folder.path())
                                  .filePath(QStringLiteral("history-%1.sqlite").arg(answers))
                                  .toStdString();
        generateHistory(p, answers);
        found = paths.emplace(answers, p).first;
    }
    return found->second;
}

std::string copyOf(const std::string& from, const QTemporaryDir& folder) {
    const std::string to = QDir(folder.path()).filePath("history.sqlite").toStdString();
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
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

// The process's resident memory, now and at its peak since the last reset.
long statusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}
// Memory freed earlier (a file brought up to date, an earlier run) goes back
// to the system first, so that what a run gains is counted, not reused.
void resetPeakMemory() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

Verdict verdictAt(int i) {
    const Question asked{Spelling::parse("f1s"), {1 + i % 6, i % 20}};
    const Answer given = Answer::at({6, 5});
    return {DrillType::ShowNote, 3, asked, given, i % 4 != 0, 500 + (i * 37) % 4000, false};
}

// One verdict through the recorder, as the drill hands it over on the GUI
// thread, onto the long history.
void BM_RecordAnswer(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = copyOf(generatedHistory(int(state.range(0))), folder);
    HistoryRecorder recorder(path);
    recorder.drillBegun(DrillType::ShowNote, 3, false);
    const std::int64_t before = countRows(path, "answers");
    std::vector<double> costs;
    int i = 0;
    for (auto _ : state) {
        const Verdict verdict = verdictAt(i++);
        const auto begin = std::chrono::steady_clock::now();
        recorder.judged(verdict);
        costs.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin)
                .count());
    }
    state.counters["answers_before"] = double(before);
    state.counters["recorded"] = double(countRows(path, "answers") - before);
    state.counters["median_us"] = medianOf(costs);
    state.counters["slowest_us"] =
        costs.empty() ? 0 : *std::max_element(costs.begin(), costs.end());
}
BENCHMARK(BM_RecordAnswer)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// A fresh file filled answer by answer through the recorder, a drill of
// forty at a time, as the program writes it: its size with its log.
void BM_FileSizeOfRecordedAnswers(benchmark::State& state) {
    const int answers = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir folder;
        const std::string path = QDir(folder.path()).filePath("history.sqlite").toStdString();
        std::int64_t clock = nowMs() - 365 * DayMs;
        {
            HistoryRecorder recorder(path, [&clock] { return clock; });
            for (int i = 0; i < answers; ++i) {
                if (i % AnswersPerDrill == 0)
                    recorder.drillBegun(DrillType::ShowNote, 3, false);
                recorder.judged(verdictAt(i));
                clock += 4000;
            }
        }
        const std::int64_t counted = countRows(path, "answers");
        state.counters["answers"] = double(counted);
        state.counters["file_MB"] = double(historyBytes(path)) / 1e6;
        state.counters["bytes_per_answer"] = double(historyBytes(path)) / double(counted);
    }
}
BENCHMARK(BM_FileSizeOfRecordedAnswers)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

// Runs the event loop until done() or a minute has passed; returns the
// longest time the GUI thread did not come back to it, measured by a timer
// that fires whenever the loop is free.
double spinUntil(const std::function<bool()>& done, double& longestMs) {
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer gap;
    gap.start();
    QTimer tick;
    tick.setInterval(0);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestMs = std::max(longestMs, gap.nsecsElapsed() / 1e6);
        gap.restart();
    });
    tick.start();
    while (!done() && clock.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    longestMs = std::max(longestMs, gap.nsecsElapsed() / 1e6);
    return clock.nsecsElapsed() / 1e6;
}

bool filled(ProgressWindow* progress) {
    return progress && progress->sessionTable()->rowCount() > 0 &&
           progress->weakestList()->count() > 0;
}

// From the request to a window showing the history: the store opened, the
// drills, the trend and the chosen skill read and shown, painted. The GUI
// thread's longest stall and the memory the program gained at its peak.
void BM_OpenProgressWindow(benchmark::State& state) {
    const std::string& source = generatedHistory(int(state.range(0)));
    std::vector<double> blocked, shown, grown;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir settings;
        const std::string path = copyOf(source, settings);
        auto window = std::make_unique<MainWindow>(SettingsStore(settings.path()));
        window->history().setPath(path);
        window->history().store(); // opened (and brought up to date) as a drill would
        QCoreApplication::processEvents();
        resetPeakMemory();
        const long before = statusKib("VmRSS");
        state.ResumeTiming();
        QElapsedTimer call;
        call.start();
        window->progress().openWindow();
        QImage first = window->progress().window()->grab().toImage();
        benchmark::DoNotOptimize(first.bits());
        double longest = call.nsecsElapsed() / 1e6;
        const double waited =
            spinUntil([&] { return filled(window->progress().window()); }, longest);
        QImage full = window->progress().window()->grab().toImage();
        benchmark::DoNotOptimize(full.bits());
        state.PauseTiming();
        blocked.push_back(longest);
        shown.push_back(call.nsecsElapsed() / 1e6);
        grown.push_back(double(statusKib("VmHWM") - before) / 1024.0);
        benchmark::DoNotOptimize(waited);
        window.reset();
        state.ResumeTiming();
    }
    state.counters["answers"] = double(countRows(source, "answers"));
    state.counters["gui_blocked_ms"] = medianOf(blocked);
    state.counters["shown_ms"] = medianOf(shown);
    state.counters["memory_grown_MiB"] = *std::max_element(grown.begin(), grown.end());
}
BENCHMARK(BM_OpenProgressWindow)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The start of a weak-spot drill after a drill of forty answers: the new
// drill filed (the drill before settled) and the weights drawn from the
// history, with the memory the program gained. Also the first opening of
// the file, which brings a file of the first version up to date.
void BM_WeakSpotDrillStart(benchmark::State& state) {
    QTemporaryDir folder;
    const std::string path = copyOf(generatedHistory(int(state.range(0))), folder);
    HistoryRecorder recorder(path);
    const auto opening = std::chrono::steady_clock::now();
    recorder.store();
    const double firstOpenMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening)
            .count();
    std::vector<double> costs;
    double grown = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int a = 0; a < AnswersPerDrill; ++a)
            recorder.judged(verdictAt(i++));
        resetPeakMemory();
        const long before = statusKib("VmRSS");
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        const auto weights = recorder.weakSpotWeights(DrillType::ShowNote);
        recorder.drillBegun(DrillType::ShowNote, 3, true);
        costs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count());
        grown = std::max(grown, double(statusKib("VmHWM") - before) / 1024.0);
        if (!weights)
            state.SkipWithError("no weights from a long history");
        benchmark::DoNotOptimize(weights);
    }
    state.counters["answers"] = double(countRows(path, "answers"));
    state.counters["median_ms"] = medianOf(costs);
    state.counters["slowest_ms"] = *std::max_element(costs.begin(), costs.end());
    state.counters["memory_grown_MiB"] = grown;
    state.counters["first_open_ms"] = firstOpenMs;
}
BENCHMARK(BM_WeakSpotDrillStart)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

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
