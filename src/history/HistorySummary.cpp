#include "HistorySummary.h"

#include "PracticeStats.h"

#include <sqlite3.h>

#include <string>

namespace kelvaro {

namespace {

// The day of an answer, midnight UTC in milliseconds (as dailyTrend()
// counts days, before 1970 too).
std::string dayOf(const std::string& time) {
    return "(" + time + " - ((" + time + " % 86400000) + 86400000) % 86400000)";
}

// A median as Median.h has it: the upper middle of an even count, the row
// ranked count / 2 + 1 by time.
std::string medianOf(const std::string& rows) {
    return "(SELECT response_ms FROM (SELECT response_ms, "
           "row_number() OVER (ORDER BY response_ms) AS rank, count(*) OVER () AS count "
           "FROM answers WHERE " +
           rows + ") WHERE rank = count / 2 + 1)";
}

// A day's answers lie between its first and last id (answers are numbered
// as they come), so its median reads that day's rows and no more.
std::string schema() {
    const std::string day = dayOf("NEW.time_utc_ms");
    const std::string dayRow = "(SELECT %1 FROM day_totals WHERE day_utc_ms = " + day + ")";
    const auto dayColumn = [&](const char* column) {
        std::string text = dayRow;
        return text.replace(text.find("%1"), 2, column);
    };
    const std::string quick = std::to_string(PracticeStats::SlowMs);
    return R"(
CREATE TABLE session_totals(
    session INTEGER PRIMARY KEY REFERENCES sessions(id),
    questions INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    median_ms INTEGER NOT NULL);
CREATE TABLE day_totals(
    day_utc_ms INTEGER PRIMARY KEY,
    answers INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    first_id INTEGER NOT NULL,
    last_id INTEGER NOT NULL,
    median_ms INTEGER NOT NULL);
CREATE TABLE position_totals(
    skill INTEGER NOT NULL,
    string INTEGER NOT NULL,
    fret INTEGER NOT NULL,
    attempts INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    quick_since_miss INTEGER NOT NULL,
    last_seen_utc_ms INTEGER NOT NULL,
    PRIMARY KEY(skill, string, fret)) WITHOUT ROWID;
CREATE TRIGGER answers_to_session_totals AFTER INSERT ON answers BEGIN
    INSERT INTO session_totals(session, questions, correct, median_ms)
        VALUES(NEW.session, 1, NEW.correct, NEW.response_ms)
    ON CONFLICT(session) DO UPDATE SET
        questions = questions + 1,
        correct = correct + excluded.correct,
        median_ms = )" +
           medianOf("session = NEW.session") + R"(;
END;
CREATE TRIGGER answers_to_day_totals AFTER INSERT ON answers BEGIN
    INSERT INTO day_totals(day_utc_ms, answers, correct, first_id, last_id, median_ms)
        VALUES()" +
           day + R"(, 1, NEW.correct, NEW.id, NEW.id, NEW.response_ms)
    ON CONFLICT(day_utc_ms) DO UPDATE SET
        answers = answers + 1,
        correct = correct + excluded.correct,
        first_id = min(first_id, NEW.id),
        last_id = max(last_id, NEW.id);
    UPDATE day_totals SET median_ms = )" +
           medianOf("id BETWEEN " + dayColumn("first_id") + " AND " + dayColumn("last_id") +
                    " AND time_utc_ms >= " + day + " AND time_utc_ms < " + day + " + 86400000") +
           R"(
    WHERE day_utc_ms = )" +
           day + R"( AND answers > 1;
END;
CREATE TRIGGER answers_to_position_totals AFTER INSERT ON answers BEGIN
    INSERT INTO position_totals(skill, string, fret, attempts, correct, quick_since_miss,
                                last_seen_utc_ms)
        VALUES(NEW.skill, NEW.string, NEW.fret, 1, NEW.correct,
               NEW.correct AND NEW.response_ms <= )" +
           quick + R"(, NEW.time_utc_ms)
    ON CONFLICT(skill, string, fret) DO UPDATE SET
        attempts = attempts + 1,
        correct = correct + excluded.correct,
        quick_since_miss = CASE WHEN NEW.correct = 0 THEN 0
                                ELSE quick_since_miss + excluded.quick_since_miss END,
        last_seen_utc_ms = max(last_seen_utc_ms, NEW.time_utc_ms);
END;
)";
}

// The same figures for the answers a file already holds: one sorted pass
// for each table; a position's quick answers are those after its last miss.
std::string fill() {
    const std::string day = dayOf("time_utc_ms");
    const std::string quick = std::to_string(PracticeStats::SlowMs);
    const auto grouped = [](const std::string& key, const std::string& columns) {
        return "SELECT " + key + " AS key, " + columns + ", row_number() OVER (PARTITION BY " +
               key + " ORDER BY response_ms) AS rank, count(*) OVER (PARTITION BY " + key +
               ") AS count FROM answers";
    };
    return R"(
INSERT INTO session_totals(session, questions, correct, median_ms)
    SELECT key, count(*), sum(correct), max(CASE WHEN rank = count / 2 + 1 THEN response_ms END)
    FROM ()" +
           grouped("session", "correct, response_ms") + R"() GROUP BY key;
INSERT INTO day_totals(day_utc_ms, answers, correct, first_id, last_id, median_ms)
    SELECT key, count(*), sum(correct), min(id), max(id),
           max(CASE WHEN rank = count / 2 + 1 THEN response_ms END)
    FROM ()" +
           grouped(day, "id, correct, response_ms") + R"() GROUP BY key;
WITH last_miss AS MATERIALIZED (
    SELECT skill, string, fret, max(id) AS id FROM answers WHERE correct = 0
    GROUP BY skill, string, fret)
INSERT INTO position_totals(skill, string, fret, attempts, correct, quick_since_miss,
                            last_seen_utc_ms)
    SELECT a.skill, a.string, a.fret, count(*), sum(a.correct),
           sum(a.correct AND a.response_ms <= )" +
           quick + R"( AND a.id > coalesce(m.id, 0)),
           max(a.time_utc_ms)
    FROM answers a LEFT JOIN last_miss m
        ON m.skill = a.skill AND m.string = a.string AND m.fret = a.fret
    GROUP BY a.skill, a.string, a.fret;
)";
}

bool execute(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

bool HistorySummary::create(sqlite3* db) {
    return execute(db, schema()) && execute(db, fill());
}

bool HistorySummary::clear(sqlite3* db) {
    return execute(db, "DELETE FROM session_totals; DELETE FROM day_totals; "
                       "DELETE FROM position_totals;");
}

} // namespace kelvaro
