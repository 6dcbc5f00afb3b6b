#include "HistoryStore.h"

#include "HistorySummary.h"
#include "Median.h"
#include "SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace kelvaro {

namespace fs = std::filesystem;

namespace {

// Version 1: one row a drill, one row an answer; positions indexed per skill
// for the weak-spot draw and the heatmap.
constexpr const char* SchemaV1 = R"(
CREATE TABLE sessions(
    id INTEGER PRIMARY KEY,
    started_utc_ms INTEGER NOT NULL,
    drill_type INTEGER NOT NULL,
    drill_mode INTEGER NOT NULL,
    adaptive INTEGER NOT NULL);
CREATE TABLE answers(
    id INTEGER PRIMARY KEY,
    session INTEGER NOT NULL REFERENCES sessions(id),
    time_utc_ms INTEGER NOT NULL,
    skill INTEGER NOT NULL,
    string INTEGER NOT NULL,
    fret INTEGER NOT NULL,
    asked TEXT NOT NULL,
    given TEXT NOT NULL,
    correct INTEGER NOT NULL,
    response_ms INTEGER NOT NULL,
    input INTEGER NOT NULL,
    adaptive INTEGER NOT NULL);
CREATE INDEX answers_by_position ON answers(skill, string, fret);
CREATE INDEX answers_by_session ON answers(session);
)";

constexpr const char* AnswerColumns =
    "SELECT time_utc_ms, session, s.drill_type, s.drill_mode, skill, string, fret, asked, given, "
    "correct, response_ms, input, a.adaptive FROM answers a JOIN sessions s ON s.id = a.session ";

bool damaged(int result) {
    const int primary = result & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string dateOf(std::int64_t utcMs) {
    const std::time_t seconds = static_cast<std::time_t>(utcMs / 1000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return text;
}

} // namespace

HistoryStore::~HistoryStore() {
    close();
}

void HistoryStore::reset() {
    close();
    m_state = State::Closed;
    tell(Notice::None, {});
}

void HistoryStore::close() {
    m_insertAnswer.reset();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

HistoryStore::State HistoryStore::open(const std::string& path, std::int64_t nowUtcMs) {
    close();
    m_path = path;
    tell(Notice::None, {});
    if (path.empty()) {
        m_state = State::Off;
        tell(Notice::Off, {});
        return m_state;
    }
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int result = sqlite3_open_v2(path.c_str(), &m_db,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (result == SQLITE_OK && configure() && migrate()) {
            m_state = State::On;
            return m_state;
        }
        const int why = m_db ? sqlite3_extended_errcode(m_db) : result;
        close();
        if (!damaged(why) || attempt > 0 || !moveAside(nowUtcMs))
            break;
    }
    m_state = State::Off;
    if (m_notice == Notice::None)
        tell(Notice::Unwritable, path);
    return m_state;
}

// A crash loses at most the answer in flight: every answer is its own
// transaction in the write-ahead log.
bool HistoryStore::configure() {
    sqlite3_busy_timeout(m_db, 200);
    SqliteStatement journal(m_db, "PRAGMA journal_mode=WAL");
    if (!journal.step())
        return false;
    return execute("PRAGMA synchronous=NORMAL") && execute("PRAGMA foreign_keys=ON");
}

// Each version's step runs in order from the file's version; a file from a
// newer program is left alone.
bool HistoryStore::migrate() {
    SqliteStatement version(m_db, "PRAGMA user_version");
    if (!version.step())
        return false;
    const std::int64_t from = version.integer(0);
    if (from > SchemaVersion) {
        tell(Notice::Newer, m_path);
        return false;
    }
    if (from == SchemaVersion)
        return execute("SELECT count(*) FROM answers");
    if (!execute("BEGIN"))
        return false;
    bool done = true;
    if (from < 1)
        done = execute(SchemaV1);
    if (from < 2)
        done = done && HistorySummary::create(m_db);
    done = done && execute(("PRAGMA user_version=" + std::to_string(SchemaVersion)).c_str());
    return execute(done ? "COMMIT" : "ROLLBACK") && done;
}

void HistoryStore::tell(Notice notice, const std::string& file) {
    m_notice = notice;
    m_noticeFile = file;
    switch (notice) {
    case Notice::None:
        m_message.clear();
        break;
    case Notice::Off:
        m_message = "History is off.";
        break;
    case Notice::Unwritable:
        m_message = "History is off: " + file + " cannot be written.";
        break;
    case Notice::Newer:
        m_message = "History is off: " + file + " was written by a newer Kelvaro.";
        break;
    case Notice::MovedAside:
        m_message =
            "The history was damaged; it was moved to " + file + " and a new one was started.";
        break;
    }
}

bool HistoryStore::execute(const char* sql) {
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The damaged file (with its log) gets a dated name beside it; a fresh one
// takes its place.
bool HistoryStore::moveAside(std::int64_t nowUtcMs) {
    const std::string base = m_path + ".corrupt-" + dateOf(nowUtcMs);
    std::string target = base;
    for (int n = 2; fs::exists(target); ++n)
        target = base + "-" + std::to_string(n);
    std::error_code error;
    fs::rename(m_path, target, error);
    if (error)
        return false;
    for (const char* suffix : {"-wal", "-shm"})
        fs::remove(m_path + suffix, error);
    tell(Notice::MovedAside, fs::path(target).filename().string());
    return true;
}

// A statement that finds the file damaged while the program runs starts a
// fresh file for the next answers.
void HistoryStore::fail(int result) {
    if (!damaged(result))
        return;
    close();
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
    if (moveAside(now))
        open(m_path, now);
    else
        m_state = State::Off;
}

std::int64_t HistoryStore::beginSession(int drillType, int drillMode, bool adaptive,
                                        std::int64_t nowUtcMs) {
    if (m_state != State::On)
        return 0;
    SqliteStatement insert(m_db, "INSERT INTO sessions(started_utc_ms, drill_type, drill_mode, "
                                 "adaptive) VALUES(?, ?, ?, ?)");
    insert.bind(1, nowUtcMs).bind(2, drillType).bind(3, drillMode).bind(4, adaptive ? 1 : 0);
    insert.step();
    if (!insert.done()) {
        fail(sqlite3_extended_errcode(m_db));
        return 0;
    }
    const std::int64_t session = sqlite3_last_insert_rowid(m_db);
    HistorySummary::settle(m_db); // the drills before: a figure they can no longer change
    return session;
}

bool HistoryStore::record(const AnswerRecord& a) {
    if (m_state != State::On || a.session <= 0)
        return false;
    if (!m_insertAnswer || !m_insertAnswer->valid())
        m_insertAnswer = std::make_unique<SqliteStatement>(
            m_db, "INSERT INTO answers(session, time_utc_ms, skill, string, fret, asked, given, "
                  "correct, response_ms, input, adaptive) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    SqliteStatement& insert = *m_insertAnswer;
    insert.reset();
    insert.bind(1, a.session)
        .bind(2, a.timeUtcMs)
        .bind(3, static_cast<int>(a.skill))
        .bind(4, a.string)
        .bind(5, a.fret)
        .bind(6, std::string_view(a.asked))
        .bind(7, std::string_view(a.given))
        .bind(8, a.correct ? 1 : 0)
        .bind(9, a.responseMs)
        .bind(10, static_cast<int>(a.input))
        .bind(11, a.adaptive ? 1 : 0);
    insert.step();
    const bool done = insert.done();
    const int why = done ? 0 : sqlite3_extended_errcode(m_db);
    insert.reset(); // lets go of the file until the next answer
    if (!done)
        fail(why);
    return done;
}

std::vector<AnswerRecord> HistoryStore::readAnswers(const char* sql, int skill) const {
    std::vector<AnswerRecord> rows;
    if (m_state != State::On)
        return rows;
    SqliteStatement select(m_db, sql);
    if (skill >= 0)
        select.bind(1, skill);
    while (select.step()) {
        AnswerRecord a;
        a.timeUtcMs = select.integer(0);
        a.session = select.integer(1);
        a.drillType = static_cast<int>(select.integer(2));
        a.drillMode = static_cast<int>(select.integer(3));
        a.skill = static_cast<Skill>(select.integer(4));
        a.string = static_cast<int>(select.integer(5));
        a.fret = static_cast<int>(select.integer(6));
        a.asked = select.text(7);
        a.given = select.text(8);
        a.correct = select.integer(9) != 0;
        a.responseMs = static_cast<int>(select.integer(10));
        a.input = static_cast<InputMethod>(select.integer(11));
        a.adaptive = select.integer(12) != 0;
        rows.push_back(std::move(a));
    }
    return rows;
}

HistoryQueries HistoryStore::queries() const {
    return HistoryQueries(m_state == State::On ? m_db : nullptr);
}

std::vector<AnswerRecord> HistoryStore::answers() const {
    return readAnswers((std::string(AnswerColumns) + "ORDER BY a.id").c_str(), -1);
}

std::vector<AnswerRecord> HistoryStore::answers(Skill skill) const {
    return readAnswers((std::string(AnswerColumns) + "WHERE skill = ? ORDER BY a.id").c_str(),
                       static_cast<int>(skill));
}

std::vector<SessionSummary> HistoryStore::sessions() const {
    std::vector<SessionSummary> result;
    if (m_state != State::On)
        return result;
    SqliteStatement select(m_db, "SELECT s.id, s.started_utc_ms, s.drill_type, s.drill_mode, "
                                 "s.adaptive, a.correct, a.response_ms FROM sessions s "
                                 "LEFT JOIN answers a ON a.session = s.id "
                                 "ORDER BY s.id DESC, a.id");
    std::vector<int> times;
    const auto finish = [&] {
        if (!result.empty())
            result.back().medianResponseMs = medianOf(times);
        times.clear();
    };
    while (select.step()) {
        const std::int64_t id = select.integer(0);
        if (result.empty() || result.back().id != id) {
            finish();
            result.push_back({id, select.integer(1), static_cast<int>(select.integer(2)),
                              static_cast<int>(select.integer(3)), select.integer(4) != 0, 0, 0,
                              0});
        }
        if (select.isNull(6))
            continue; // a drill without answers
        SessionSummary& s = result.back();
        ++s.questions;
        s.correct += select.integer(5) != 0;
        times.push_back(static_cast<int>(select.integer(6)));
    }
    finish();
    return result;
}

bool HistoryStore::clear() {
    if (m_state != State::On)
        return false;
    return execute("BEGIN") && execute("DELETE FROM answers") && HistorySummary::clear(m_db) &&
           execute("DELETE FROM sessions") && execute("COMMIT");
}

} // namespace kelvaro
