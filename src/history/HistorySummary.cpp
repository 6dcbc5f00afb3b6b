/*
 * Keeps running totals of practice answers per drill, per UTC day and per position in SQLite
 * tables, so that readers need not scan every answer. Triggers on the answers table update the
 * totals with each insert, while create() builds the tables and triggers and fills them once from
 * the answers already stored. The SQL in the triggers and the C++ loop in create() are two forms
 * of the same rules and have to change together. A NULL median marks a row whose answers changed
 * since it was last worked out; settle() fills those in.
 */
#include "history/HistorySummary.h"

#include "history/Median.h"
#include "history/PracticeStats.h"
#include "history/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kelvaro {

namespace {

// Has to equal the 86400000 written out in dayOf(), or the days filled in by create() and those
// kept by the trigger would split differently.
constexpr std::int64_t DayMs = 24LL * 60 * 60 * 1000;

// The day of an answer, midnight UTC in milliseconds (as dailyTrend()
// counts days, before 1970 too).
std::string dayOf(const std::string& time) {
    // SQL's % keeps the sign of the time, so the remainder is shifted up by a day and reduced
    // again. For time -1: the remainder -1 becomes 86399999, and -1 - 86399999 gives -86400000,
    // the midnight before 1970. A plain remainder would put it on day 0.
    return "(" + time + " - ((" + time + " % 86400000) + 86400000) % 86400000)";
}

// The open pitch of an answer's string, from its instrument's strings: the
// key that lets the same string, tuned the same, carry over between
// instruments. An answer whose instrument names no such string gets -1,
// which no instrument's string has.
std::string openMidiOf(const std::string& answer) {
    // The -1 also keeps the key column from being NULL, which its NOT NULL constraint would
    // refuse, failing the insert of the answer itself.
    return "coalesce((SELECT open_midi FROM instrument_strings WHERE instrument = " + answer +
           ".instrument AND string = " + answer + ".string), -1)";
}

// A median needs all of its values, so an answer only marks the medians of
// its drill and its day as out of date (NULL); settle() works them out
// later, once for each drill, and a reader works out the few still open.
std::string dayAndSessionSchema() {
    const std::string day = dayOf("NEW.time_utc_ms");
    // A first answer is its own median, so a new row starts with its response time; from the
    // second answer on the median is NULL until settle() runs. Responses of 900 and then 1500 ms
    // leave 900 after the first and NULL after the second. In the conflict branch, excluded is the
    // row that could not be inserted, so excluded.correct adds this answer's 0 or 1.
    return R"(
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
        VALUES()" +
           day + R"(, 1, NEW.correct, NEW.id, NEW.id, NEW.response_ms)
    ON CONFLICT(day_utc_ms) DO UPDATE SET
        answers = answers + 1,
        correct = correct + excluded.correct,
        first_id = min(first_id, NEW.id),
        last_id = max(last_id, NEW.id),
        median_ms = NULL;
END;
)";
}

std::string positionSchema() {
    // The limit becomes part of the trigger's stored text, so a file goes on using the value it
    // had when the trigger was created, whatever SlowMs is in a later build.
    const std::string quick = std::to_string(PracticeStats::SlowMs);
    // quick_since_miss counts the correct answers within the limit since the last wrong one. A
    // slow correct answer adds 0 but does not reset it: quick, slow, quick, wrong, quick gives 1,
    // 1, 2, 0, 1.
    return R"(
CREATE TABLE position_totals(
    skill INTEGER NOT NULL,
    string INTEGER NOT NULL,
    open_midi INTEGER NOT NULL,
    fret INTEGER NOT NULL,
    attempts INTEGER NOT NULL,
    correct INTEGER NOT NULL,
    quick_since_miss INTEGER NOT NULL,
    last_seen_utc_ms INTEGER NOT NULL,
    PRIMARY KEY(skill, string, open_midi, fret)) WITHOUT ROWID;
CREATE TRIGGER answers_to_position_totals AFTER INSERT ON answers BEGIN
    INSERT INTO position_totals(skill, string, open_midi, fret, attempts, correct,
                                quick_since_miss, last_seen_utc_ms)
        VALUES(NEW.skill, NEW.string, )" +
           openMidiOf("NEW") + R"(, NEW.fret, 1, NEW.correct,
               NEW.correct AND NEW.response_ms <= )" +
           quick + R"(, NEW.time_utc_ms)
    ON CONFLICT(skill, string, open_midi, fret) DO UPDATE SET
        attempts = attempts + 1,
        correct = correct + excluded.correct,
        quick_since_miss = CASE WHEN NEW.correct = 0 THEN 0
                                ELSE quick_since_miss + excluded.quick_since_miss END,
        last_seen_utc_ms = max(last_seen_utc_ms, NEW.time_utc_ms);
END;
)";
}

bool execute(sqlite3* db, const std::string& sql) {
    // Runs several statements in turn and stops at the first that fails. Those before it keep
    // their effect unless a transaction is open, and create() and keyByOpenString() open none, so
    // undoing a half-made schema rests with their caller.
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

} // namespace

// The same figures for the answers a file already holds, in one pass over
// them in the order they came (as the triggers would have seen them); a
// million answers take about a second, once.
bool HistorySummary::create(sqlite3* db) {
    // Fails when the tables exist already, so this cannot count the same answers twice. The
    // inserts further down go to the totals tables and not to answers, so the new triggers do not
    // fire for them.
    if (!execute(db, dayAndSessionSchema() + positionSchema()))
        return false;
    // Serves both drills and days; the first and last id are written for days only.
    struct Totals {
        int questions = 0;
        int correct = 0;
        std::int64_t firstId = 0;
        std::int64_t lastId = 0;
        // Each answer's time is held twice, under its drill and under its day, until the medians
        // are taken: a million answers make two million ints, about 8 MB with four-byte ints.
        std::vector<int> times;
    };
    struct Position {
        int attempts = 0;
        int correct = 0;
        std::int64_t quickSinceMiss = 0;
        std::int64_t lastSeenMs = 0;
    };
    std::map<std::int64_t, Totals> sessions;
    std::map<std::int64_t, Totals> days;
    // Keyed by skill, string, open pitch and fret, in the order of the table's primary key.
    std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t, std::int64_t>, Position>
        positions;
    // The open strings of the few instruments, looked up here rather than
    // by the database once per answer.
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> openStrings;
    {
        SqliteStatement strings(db, "SELECT instrument, string, open_midi FROM instrument_strings");
        while (strings.step())
            openStrings[{strings.integer(0), strings.integer(1)}] = strings.integer(2);
        // step() ends the loop on an error as well as after the last row; done() tells the two
        // apart, so a broken read is not taken for a complete one.
        if (!strings.done())
            return false;
    }
    {
        // The order by id matters: quickSinceMiss depends on which answer came after a miss, and
        // lastId is simply the latest id seen.
        SqliteStatement answers(db, "SELECT id, session, time_utc_ms, skill, string, fret, "
                                    "correct, response_ms, instrument FROM answers ORDER BY id");
        while (answers.step()) {
            const std::int64_t id = answers.integer(0);
            const std::int64_t time = answers.integer(2);
            const bool correct = answers.integer(6) != 0;
            const int ms = static_cast<int>(answers.integer(7));
            // One pass updates the answer's drill and its day alike. Taking both addresses is
            // sound because a std::map does not move its elements when others are added.
            for (Totals* t :
                 {&sessions[answers.integer(1)], &days[time - ((time % DayMs) + DayMs) % DayMs]}) {
                if (t->questions++ == 0)
                    t->firstId = id;
                t->lastId = id;
                t->correct += correct;
                t->times.push_back(ms);
            }
            const auto open = openStrings.find({answers.integer(8), answers.integer(4)});
            Position& p =
                positions[{answers.integer(3), answers.integer(4),
                           open != openStrings.end() ? open->second : -1, answers.integer(5)}];
            ++p.attempts;
            p.correct += correct;
            // Has to give the same result as the trigger's CASE, including its comparison with
            // SlowMs, or a position's count would depend on which of the two had counted it.
            p.quickSinceMiss = correct ? p.quickSinceMiss + PracticeStats::quick(ms) : 0;
            // The first answer's time is taken as it is; compared with the initial 0, a time
            // before 1970 would lose.
            p.lastSeenMs = p.attempts == 1 ? time : std::max(p.lastSeenMs, time);
        }
        if (!answers.done())
            return false;
    }
    // A failed insert does not stop the loops, but done stays false from then on, so the caller
    // learns of it.
    bool done = true;
    SqliteStatement session(db, "INSERT INTO session_totals(session, questions, correct, "
                                "median_ms) VALUES(?, ?, ?, ?)");
    for (auto& [id, t] : sessions) {
        session.reset();
        session.bind(1, id)
            .bind(2, t.questions)
            .bind(3, t.correct)
            .bind(4, medianOf(std::move(t.times)));
        session.step();
        done = done && session.done();
    }
    SqliteStatement day(db, "INSERT INTO day_totals(day_utc_ms, answers, correct, first_id, "
                            "last_id, median_ms) VALUES(?, ?, ?, ?, ?, ?)");
    for (auto& [start, t] : days) {
        day.reset();
        day.bind(1, start)
            .bind(2, t.questions)
            .bind(3, t.correct)
            .bind(4, t.firstId)
            .bind(5, t.lastId)
            .bind(6, medianOf(std::move(t.times)));
        day.step();
        done = done && day.done();
    }
    SqliteStatement position(db, "INSERT INTO position_totals(skill, string, open_midi, fret, "
                                 "attempts, correct, quick_since_miss, last_seen_utc_ms) "
                                 "VALUES(?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& [key, p] : positions) {
        position.reset();
        position.bind(1, std::get<0>(key))
            .bind(2, std::get<1>(key))
            .bind(3, std::get<2>(key))
            .bind(4, std::get<3>(key))
            .bind(5, p.attempts)
            .bind(6, p.correct)
            .bind(7, p.quickSinceMiss)
            .bind(8, p.lastSeenMs);
        position.step();
        done = done && position.done();
    }
    return done;
}

// Every answer of an earlier version was played on the standard guitar,
// whose strings the migration has just filed as the file's first
// instrument: each position's totals get its string's open pitch, a few
// hundred rows whatever the length of the history.
bool HistorySummary::keyByOpenString(sqlite3* db) {
    // The old trigger goes first because positionSchema() creates one of the same name. The old
    // rows cannot collide under the longer key, since the pitch added depends on the string alone.
    // Instrument 1 must have its strings filed before this runs, or the rows would get -1.
    return execute(db, "DROP TRIGGER IF EXISTS answers_to_position_totals;"
                       "ALTER TABLE position_totals RENAME TO position_totals_v2;" +
                           positionSchema() +
                           "INSERT INTO position_totals(skill, string, open_midi, fret, attempts, "
                           "correct, quick_since_miss, last_seen_utc_ms) "
                           "SELECT p.skill, p.string, coalesce((SELECT open_midi FROM "
                           "instrument_strings WHERE instrument = 1 AND string = p.string), -1), "
                           "p.fret, p.attempts, p.correct, p.quick_since_miss, "
                           "p.last_seen_utc_ms FROM position_totals_v2 p;"
                           "DROP TABLE position_totals_v2;");
}

int HistorySummary::sessionMedian(sqlite3* db, std::int64_t session) {
    SqliteStatement select(db, "SELECT response_ms FROM answers WHERE session = ?");
    select.bind(1, session);
    std::vector<int> times;
    while (select.step())
        times.push_back(static_cast<int>(select.integer(0)));
    // The times are passed on in whatever order they were read, as create() does too.
    return medianOf(std::move(times));
}

// A day's answers lie between its first and last id (answers are numbered
// as they come), so its median reads that day's rows and no more.
int HistorySummary::dayMedian(sqlite3* db, std::int64_t dayUtcMs, std::int64_t firstId,
                              std::int64_t lastId) {
    // The id range alone is not enough, as a clock set back can mix days. If ids 10 and 12 fall on
    // one day and 11 on another, the range 10 to 12 takes in all three and the time limits leave
    // out 11. The upper limit is exclusive, being the next midnight.
    SqliteStatement select(db, "SELECT response_ms FROM answers WHERE id BETWEEN ? AND ? "
                               "AND time_utc_ms >= ? AND time_utc_ms < ?");
    select.bind(1, firstId).bind(2, lastId).bind(3, dayUtcMs).bind(4, dayUtcMs + DayMs);
    std::vector<int> times;
    while (select.step())
        times.push_back(static_cast<int>(select.integer(0)));
    return medianOf(std::move(times));
}

// Must be called with no transaction open: BEGIN fails inside another one, and the ROLLBACK that
// follows would undo the caller's work.
bool HistorySummary::settle(sqlite3* db) {
    std::vector<std::pair<std::int64_t, int>> sessions;
    {
        // The open rows are gathered before anything is updated, so the table does not change
        // while it is being read.
        SqliteStatement open(db, "SELECT session FROM session_totals WHERE median_ms IS NULL");
        while (open.step())
            sessions.push_back({open.integer(0), 0});
    }
    for (auto& [session, median] : sessions)
        median = sessionMedian(db, session);
    struct Day {
        std::int64_t day, first, last;
        int median;
    };
    std::vector<Day> days;
    {
        SqliteStatement open(
            db, "SELECT day_utc_ms, first_id, last_id FROM day_totals WHERE median_ms IS NULL");
        while (open.step())
            days.push_back({open.integer(0), open.integer(1), open.integer(2), 0});
    }
    for (Day& d : days)
        d.median = dayMedian(db, d.day, d.first, d.last);
    // With nothing to settle, no write transaction is started.
    if (sessions.empty() && days.empty())
        return true;
    // One transaction covers all the updates, so they share a single commit instead of one for
    // each row.
    bool done = execute(db, "BEGIN");
    SqliteStatement setSession(db, "UPDATE session_totals SET median_ms = ? WHERE session = ?");
    for (const auto& [session, median] : sessions) {
        setSession.reset();
        setSession.bind(1, median).bind(2, session);
        setSession.step();
        done = done && setSession.done();
    }
    SqliteStatement setDay(db, "UPDATE day_totals SET median_ms = ? WHERE day_utc_ms = ?");
    for (const Day& d : days) {
        setDay.reset();
        setDay.bind(1, d.median).bind(2, d.day);
        setDay.step();
        done = done && setDay.done();
    }
    // After a rollback the medians are still NULL, so a later call finds the same rows again. The
    // result is true only when each update and the commit succeeded.
    return execute(db, done ? "COMMIT" : "ROLLBACK") && done;
}

bool HistorySummary::clear(sqlite3* db) {
    // The triggers act on inserts only, so deleting answers does not lower any total; the totals
    // have to be emptied along with them.
    return execute(db, "DELETE FROM session_totals; DELETE FROM day_totals; "
                       "DELETE FROM position_totals;");
}

const char* HistorySummary::tableColumns(const std::string& table, int version) {
    // The lists repeat the columns of the schemas above and have to follow any change there. Only
    // position_totals depends on the version, having no open_midi before 3; a table not named here
    // gives nullptr, which the caller must check for.
    if (table == "session_totals")
        return "session, questions, correct, median_ms";
    if (table == "day_totals")
        return "day_utc_ms, answers, correct, first_id, last_id, median_ms";
    if (table == "position_totals")
        return version < 3 ? "skill, string, fret, attempts, correct, quick_since_miss, "
                             "last_seen_utc_ms"
                           : "skill, string, open_midi, fret, attempts, correct, "
                             "quick_since_miss, last_seen_utc_ms";
    return nullptr;
}

} // namespace kelvaro
