#include "history/HistoryQueries.h"

#include "history/AnswerRow.h"

#include "history/HistorySummary.h"
#include "history/SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

namespace kelvaro {

std::vector<SessionSummary> HistoryQueries::sessions(int limit, std::int64_t before) const {
    std::vector<SessionSummary> result;
    if (!m_db)
        return result;
    SqliteStatement select(m_db, "SELECT s.id, s.started_utc_ms, s.drill_type, s.drill_mode, "
                                 "s.adaptive, t.questions, t.correct, t.median_ms FROM sessions s "
                                 "LEFT JOIN session_totals t ON t.session = s.id "
                                 "WHERE s.id < ? ORDER BY s.id DESC LIMIT ?");
    select.bind(1, before).bind(2, limit);
    while (select.step()) {
        const bool open = select.isNull(7); // before it is read as a number
        SessionSummary s{select.integer(0),
                         select.integer(1),
                         static_cast<int>(select.integer(2)),
                         static_cast<int>(select.integer(3)),
                         select.integer(4) != 0,
                         static_cast<int>(select.integer(5)),
                         static_cast<int>(select.integer(6)),
                         static_cast<int>(select.integer(7))};
        if (s.questions > 0 && open) // a drill answered since the last settle
            s.medianResponseMs = HistorySummary::sessionMedian(m_db, s.id);
        result.push_back(s);
    }
    return result;
}

namespace {

// The open pitch of an answer's string (answers as a), from its instrument.
constexpr const char* OpenMidiOfAnswer =
    "coalesce((SELECT open_midi FROM instrument_strings j WHERE j.instrument = a.instrument AND "
    "j.string = a.string), -1)";

// The instrument's strings with their open pitches, as an SQL list of row
// values: "(1, 64), (2, 59), ...".
std::string openStrings(const Instrument& instrument) {
    std::string list;
    for (int s = 1; s <= instrument.strings(); ++s)
        list += (s > 1 ? ", (" : "(") + std::to_string(s) + ", " +
                std::to_string(instrument.openMidiOf(s)) + ")";
    return list;
}

} // namespace

std::vector<Position> HistoryQueries::lastDrillMisses(int drillType, Skill skill,
                                                      const Instrument& instrument) const {
    std::vector<Position> missed;
    if (!m_db || instrument.strings() == 0)
        return missed;
    // The drill is the latest of the type with an answer on one of the
    // instrument's strings; a drill on an instrument that shares none says
    // nothing of this one.
    const std::string shared = std::string("(a.string, ") + OpenMidiOfAnswer + ") IN (VALUES " +
                               openStrings(instrument) + ")";
    SqliteStatement select(m_db, "SELECT string, fret FROM answers a WHERE session = ("
                                 "SELECT s.id FROM sessions s JOIN session_totals t "
                                 "ON t.session = s.id WHERE s.drill_type = ? AND t.questions > 0 "
                                 "AND EXISTS(SELECT 1 FROM answers a WHERE a.session = s.id AND " +
                                     shared +
                                     ") ORDER BY s.id DESC LIMIT 1) AND skill = ? AND correct = 0 "
                                     "AND " +
                                     shared + " ORDER BY id");
    select.bind(1, drillType).bind(2, static_cast<int>(skill));
    while (select.step()) {
        const Position p{static_cast<int>(select.integer(0)), static_cast<int>(select.integer(1))};
        if (instrument.has(p) && std::find(missed.begin(), missed.end(), p) == missed.end())
            missed.push_back(p);
    }
    return missed;
}

std::vector<DayPoint> HistoryQueries::trend() const {
    std::vector<DayPoint> result;
    if (!m_db)
        return result;
    SqliteStatement select(m_db, "SELECT day_utc_ms, answers, correct, median_ms, first_id, "
                                 "last_id FROM day_totals ORDER BY day_utc_ms");
    while (select.step()) {
        const bool open = select.isNull(3); // before it is read as a number
        DayPoint day{select.integer(0), static_cast<int>(select.integer(1)),
                     static_cast<int>(select.integer(2)), static_cast<int>(select.integer(3))};
        if (open) // a day answered since the last settle
            day.medianResponseMs = HistorySummary::dayMedian(m_db, day.dayStartUtcMs,
                                                             select.integer(4), select.integer(5));
        result.push_back(day);
    }
    return result;
}

// The totals of the skill's positions, and each position's latest answers
// through the index by position (newest first, a few rows each).
PracticeStats HistoryQueries::practiceStats(Skill skill, const Instrument& instrument) const {
    std::vector<PracticeStats::PositionTally> tallies;
    if (!m_db)
        return PracticeStats::fromTallies(instrument, tallies);
    SqliteStatement totals(m_db, "SELECT string, open_midi, fret, attempts, correct, "
                                 "quick_since_miss, last_seen_utc_ms FROM position_totals "
                                 "WHERE skill = ?");
    totals.bind(1, static_cast<int>(skill));
    // The latest answers of a position, newest first through the index by
    // position: of each string, those of the instruments that tune it as
    // this one does (a few rows: the file's instruments).
    std::map<int, std::string> sharing;
    {
        SqliteStatement strings(m_db, "SELECT string, instrument FROM instrument_strings "
                                      "WHERE string = ? AND open_midi = ?");
        for (int s = 1; s <= instrument.strings(); ++s) {
            strings.reset();
            strings.bind(1, s).bind(2, instrument.openMidiOf(s));
            std::string ids;
            while (strings.step())
                ids += (ids.empty() ? "" : ", ") + std::to_string(strings.integer(1));
            sharing[s] = ids;
        }
    }
    std::map<int, std::unique_ptr<SqliteStatement>> recentOf;
    while (totals.step()) {
        PracticeStats::PositionTally t;
        t.position = {static_cast<int>(totals.integer(0)), static_cast<int>(totals.integer(2))};
        const int openMidi = static_cast<int>(totals.integer(1));
        if (!instrument.has(t.position) || instrument.openMidiOf(t.position.string) != openMidi)
            continue;
        t.attempts = static_cast<int>(totals.integer(3));
        t.correct = static_cast<int>(totals.integer(4));
        t.quickSinceMiss = totals.integer(5);
        t.lastSeenMs = totals.integer(6);
        auto& statement = recentOf[t.position.string];
        if (!statement)
            statement = std::make_unique<SqliteStatement>(
                m_db, "SELECT correct, response_ms FROM answers WHERE skill = ? AND string = ? "
                      "AND fret = ? AND instrument IN (" +
                          sharing[t.position.string] + ") ORDER BY id DESC LIMIT ?");
        SqliteStatement& recent = *statement;
        recent.reset();
        recent.bind(1, static_cast<int>(skill))
            .bind(2, t.position.string)
            .bind(3, t.position.fret)
            .bind(4, PracticeStats::RecentAnswers);
        while (recent.step())
            t.recent.push_back({recent.integer(0) != 0, static_cast<int>(recent.integer(1))});
        tallies.push_back(std::move(t));
    }
    return PracticeStats::fromTallies(instrument, tallies);
}

bool HistoryQueries::forEachAnswer(const std::function<bool(const AnswerRecord&)>& take) const {
    if (!m_db)
        return false;
    SqliteStatement select(m_db, std::string(AnswerRow::Select) + "ORDER BY a.id");
    while (select.step())
        if (!take(AnswerRow::fromRow(select)))
            return false;
    return select.done();
}

} // namespace kelvaro
