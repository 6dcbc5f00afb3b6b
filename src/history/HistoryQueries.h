#pragma once

#include "history/AnswerRecord.h"
#include "history/DailyTrend.h"
#include "history/PracticeStats.h"
#include "model/Instrument.h"

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

struct sqlite3;

namespace kelvaro {

// The reads of a history file that a user waits for, on a connection the
// caller owns (the store's, or a reader's on another thread). All but
// forEachAnswer() read the kept totals (HistorySummary), so they cost the
// same however long the history is. Without a connection every read is
// empty.
class HistoryQueries {
public:
    explicit HistoryQueries(sqlite3* db = nullptr) : m_db(db) {}

    // The newest drills first, at most limit of them; with before, only
    // drills older than that one (the next page of a list).
    std::vector<SessionSummary> sessions(int limit, std::int64_t before = INT64_MAX) const;
    std::vector<DayPoint> trend() const;
    // What the answers of a skill say of the positions of an instrument:
    // those played on any instrument on a string of the same number tuned
    // the same, at a fret this one has.
    PracticeStats practiceStats(Skill skill, const Instrument& instrument) const;
    // The positions of the instrument missed in the last answered drill of
    // a type that was played on any of its strings (tuned the same), each
    // once, first miss first: read from that drill's answers alone.
    std::vector<Position> lastDrillMisses(int drillType, Skill skill,
                                          const Instrument& instrument) const;
    // Every answer, oldest first, one at a time: take returns false to stop.
    // False when the file could not be read to the end (or take stopped).
    bool forEachAnswer(const std::function<bool(const AnswerRecord&)>& take) const;

private:
    sqlite3* m_db;
};

} // namespace kelvaro
