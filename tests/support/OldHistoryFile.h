/*
 * Builds a SQLite history file by running SQL text through one connection: the tables first, then
 * one transaction with a session row per drill and its answers, and last the version number. The
 * order matters for version 2, whose totals are not written directly: the triggers must be in
 * place before the first answer, so that each insert adds itself to the totals. A failed statement
 * stops the later ones, and the result comes back as a single bool.
 */
#pragma once

// History files as earlier versions of the program wrote them, table for
// table, for the tests that open them with this one.
#include "history/AnswerRecord.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace kelvaro::test {

// Version 1: drills and answers.
inline constexpr const char* HistoryV1Schema = R"(
PRAGMA journal_mode=WAL;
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

// Version 2 added the totals, kept by triggers, positions by string and fret.
inline constexpr const char* HistoryV2Totals = R"(
CREATE TABLE session_totals(
    session INTEGER PRIMARY KEY REFERENCES sessions(id),
    questions INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    median_ms INTEGER);
CREATE TABLE day_totals(
    day_utc_ms INTEGER PRIMARY KEY,
    answers INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    first_id INTEGER NOT NULL,
    last_id INTEGER NOT NULL,
    median_ms INTEGER);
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
        median_ms = NULL;
END;
CREATE TRIGGER answers_to_day_totals AFTER INSERT ON answers BEGIN
    INSERT INTO day_totals(day_utc_ms, answers, correct, first_id, last_id, median_ms)
        VALUES((NEW.time_utc_ms - ((NEW.time_utc_ms % 86400000) + 86400000) % 86400000),
               1, NEW.correct, NEW.id, NEW.id, NEW.response_ms)
    ON CONFLICT(day_utc_ms) DO UPDATE SET
        answers = answers + 1,
        correct = correct + excluded.correct,
        first_id = min(first_id, NEW.id),
        last_id = max(last_id, NEW.id),
        median_ms = NULL;
END;
CREATE TRIGGER answers_to_position_totals AFTER INSERT ON answers BEGIN
    INSERT INTO position_totals(skill, string, fret, attempts, correct, quick_since_miss,
                                last_seen_utc_ms)
        VALUES(NEW.skill, NEW.string, NEW.fret, 1, NEW.correct,
               NEW.correct AND NEW.response_ms <= 3000, NEW.time_utc_ms)
    ON CONFLICT(skill, string, fret) DO UPDATE SET
        attempts = attempts + 1,
        correct = correct + excluded.correct,
        quick_since_miss = CASE WHEN NEW.correct = 0 THEN 0
                                ELSE quick_since_miss + excluded.quick_since_miss END,
        last_seen_utc_ms = max(last_seen_utc_ms, NEW.time_utc_ms);
END;
)";

// Writes a file of version 1 or 2 at path holding the drills, each drill's
// answers under one new drill row; false when SQLite refused.
inline bool writeOldHistory(const std::string& path, int version,
                            const std::vector<std::vector<AnswerRecord>>& drills) {
    // SQLite may hand back a handle even when opening fails, so the close at the end runs in
    // either case; closing a null handle does nothing.
    sqlite3* db = nullptr;
    bool done = sqlite3_open(path.c_str(), &db) == SQLITE_OK;
    // Once a statement has failed, done stays false and the short circuit keeps later calls from
    // reaching SQLite, so callers need not check each one.
    const auto run = [&](const std::string& sql) {
        done = done && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // Must come before BEGIN, because the journal mode cannot be switched to WAL inside a
    // transaction. The tables are created without IF NOT EXISTS, so a path that already holds them
    // gives false.
    run(HistoryV1Schema);
    // The triggers name the answers table, so this follows the first schema. Two answers of 900
    // and 1100 ms in one drill leave questions = 2 and median_ms NULL; a single one leaves its own
    // time as the median.
    if (version >= 2)
        run(HistoryV2Totals);
    // If an insert fails, COMMIT is not run either, and closing the connection rolls the rows
    // back.
    run("BEGIN");
    for (const auto& drill : drills) {
        // An empty drill has no first answer to take the session's values from, so it gets no
        // session row.
        if (drill.empty())
            continue;
        // Start time, type and mode come from the first answer. The session's adaptive flag is
        // written as 0, while the answers keep their own.
        run("INSERT INTO sessions(started_utc_ms, drill_type, drill_mode, adaptive) VALUES(" +
            std::to_string(drill[0].timeUtcMs) + ", " + std::to_string(drill[0].drillType) + ", " +
            std::to_string(drill[0].drillMode) + ", 0)");
        // Read before the answers go in, since each of their inserts changes the last row id.
        const std::string session = std::to_string(sqlite3_last_insert_rowid(db));
        for (const AnswerRecord& a : drill)
            run("INSERT INTO answers(session, time_utc_ms, skill, string, fret, asked, given, "
                "correct, response_ms, input, adaptive) VALUES(" +
                session + ", " + std::to_string(a.timeUtcMs) + ", " +
                std::to_string(static_cast<int>(a.skill)) + ", " + std::to_string(a.string) + ", " +
                std::to_string(a.fret) + ", '" + a.asked + "', '" + a.given + "', " +
                std::to_string(a.correct) + ", " + std::to_string(a.responseMs) + ", " +
                std::to_string(static_cast<int>(a.input)) + ", " + std::to_string(a.adaptive) +
                ")");
    }
    run("COMMIT");
    // Stamped last, so a file whose filling failed does not get the version number.
    run("PRAGMA user_version=" + std::to_string(version));
    sqlite3_close(db);
    return done;
}

} // namespace kelvaro::test
