/*
 * Turns a history of answers into one record per position, and derives from those records the
 * review schedule and the weights of the weak-spot draw. Raw answers are first gathered into
 * tallies, stored tallies come in directly, and both end in take(const PositionTally&), which
 * alone writes m_records and m_seen. That keeps the rules for boxes, medians and misses in one
 * place. The queries only read the records, and those that depend on time get it from the caller,
 * so one object can be asked about different moments.
 */
#include "history/PracticeStats.h"

#include "history/Median.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
constexpr std::int64_t DayMs = 24LL * 60 * 60 * 1000;
constexpr double NeverSeenWeight = 3.0;
constexpr double MasteredWeight = 0.3;
constexpr double MissWeight = 1.5;
constexpr double SlowWeight = 1.0;
constexpr double DueWeight = 1.0;
constexpr double UnseenDaysPerWeight = 14.0;
constexpr double UnseenWeightLimit = 2.0;
// Applied once per step back in the recent answers, so five misses in a row add up to 1 + 0.7 +
// 0.49 + 0.343 + 0.2401, about 2.77.
constexpr double OlderMissFactor = 0.7;

} // namespace

std::int64_t PracticeStats::reviewIntervalMs(int box) {
    static constexpr int Days[Boxes] = {0, 1, 3, 7, 21};
    // Boxes count from 1 and the table from 0: box 3 reads entry 2, three days. The clamp keeps a
    // box outside 1 to 5 within the table.
    return Days[std::clamp(box, 1, Boxes) - 1] * DayMs;
}

PracticeStats::PracticeStats(const Instrument& instrument)
    : m_instrument(instrument), m_records(instrument) {}

PracticeStats::PracticeStats(const Instrument& instrument, const std::vector<AnswerRecord>& answers)
    : PracticeStats(instrument) {
    // Without a skill nothing is filtered by skill here, so the caller must pass the answers of
    // one skill only.
    take(answers, std::nullopt);
}

PracticeStats::PracticeStats(const Instrument& instrument, const std::vector<AnswerRecord>& answers,
                             Skill skill)
    : PracticeStats(instrument) {
    take(answers, skill);
}

PracticeStats PracticeStats::fromTallies(const Instrument& instrument,
                                         const std::vector<PositionTally>& tallies) {
    PracticeStats stats(instrument);
    for (const PositionTally& tally : tallies)
        stats.take(tally);
    return stats;
}

// Each position's tally, as the store keeps it, from its answers in order.
void PracticeStats::take(const std::vector<AnswerRecord>& answers, std::optional<Skill> skill) {
    PositionGrid<PositionTally> tallies(m_instrument);
    for (const AnswerRecord& a : answers) {
        const Position p{a.string, a.fret};
        if ((skill && a.skill != *skill) || !sameStringOn(m_instrument, a))
            continue;
        PositionTally& t = *tallies.find(p);
        t.position = p;
        ++t.attempts;
        t.correct += a.correct;
        // A slow right answer adds 0 and so holds the count, while a miss clears it: quick, quick,
        // slow, miss, quick gives 1, 2, 2, 0, 1.
        t.quickSinceMiss = !a.correct ? 0 : t.quickSinceMiss + quick(a.responseMs);
        // The maximum keeps the latest time even if an answer carries an earlier time than the one
        // before it.
        t.lastSeenMs = std::max(t.lastSeenMs, a.timeUtcMs);
        // Answers come oldest first, so inserting at the front leaves the newest first, the order
        // in which the miss weights are worked out; the oldest falls off the end.
        t.recent.insert(t.recent.begin(), {a.correct, a.responseMs});
        if (t.recent.size() > RecentAnswers)
            t.recent.pop_back();
    }
    tallies.forEach([this](Position, const PositionTally& tally) {
        if (tally.attempts > 0)
            take(tally);
    });
}

// The box follows from the quick right answers since the last miss: each
// moves the position up one, to the last box at most.
void PracticeStats::take(const PositionTally& t) {
    auto* cell = m_records.find(t.position);
    if (!cell || t.attempts <= 0)
        return;
    auto& slot = *cell;
    // Must run before the slot is filled: a position counts as seen once, and a second tally for
    // it replaces the record without counting again.
    m_seen += !slot.has_value();
    PositionRecord r;
    r.attempts = t.attempts;
    r.correct = t.correct;
    // No quick answers give box 1, two give box 3, four or more give box 5. The sum stays in 64
    // bits until it is limited, so a large count cannot overflow the int.
    r.box = static_cast<int>(
        std::min<std::int64_t>(Boxes, 1 + std::max<std::int64_t>(0, t.quickSinceMiss)));
    r.lastSeenMs = t.lastSeenMs;
    std::vector<int> times;
    std::vector<int> rightTimes;
    double missFactor = 1.0;
    const std::size_t count = std::min<std::size_t>(t.recent.size(), RecentAnswers);
    for (std::size_t i = 0; i < count; ++i) {
        const PositionTally::Answer& a = t.recent[i];
        times.push_back(a.responseMs);
        if (a.correct) {
            rightTimes.push_back(a.responseMs);
        } else {
            ++r.recentMisses;
            r.missWeight += missFactor;
        }
        // Shrinks after right answers too, so a miss is weighed by its age and not by its rank
        // among misses: wrong, right, wrong, newest first, gives 1 + 0.49 = 1.49.
        missFactor *= OlderMissFactor;
    }
    r.medianMs = medianOf(times);
    // Only right answers count here, so a long wait before a wrong one does not make a position
    // slow. With two times the upper one decides: 2000 and 4000 ms give 4000, which is slow.
    r.recentSlow = !rightTimes.empty() && medianOf(rightTimes) > SlowMs;
    slot = r;
}

const PracticeStats::PositionRecord* PracticeStats::at(Position position) const {
    const auto& record = m_records[position];
    return record ? &*record : nullptr;
}

bool PracticeStats::due(Position position, std::int64_t nowUtcMs) const {
    const PositionRecord* r = at(position);
    return r && nowUtcMs - r->lastSeenMs >= reviewIntervalMs(r->box);
}

int PracticeStats::dueCount(std::int64_t nowUtcMs) const {
    int count = 0;
    m_records.forEach([&](Position p, const auto&) { count += due(p, nowUtcMs); });
    return count;
}

double PracticeStats::weight(Position position, std::int64_t nowUtcMs) const {
    const PositionRecord* r = at(position);
    if (!r)
        return NeverSeenWeight;
    const bool isDue = due(position, nowUtcMs);
    // The last box alone is not enough: a miss followed by four quick answers reaches box 5 while
    // that miss is still among the recent five.
    if (r->box == Boxes && r->recentMisses == 0 && !r->recentSlow && !isDue)
        return MasteredWeight;
    const double daysUnseen = double(nowUtcMs - r->lastSeenMs) / DayMs;
    // A position in box 1 whose latest answer alone was wrong, not slow and unseen for 7 days,
    // weighs 1 + 1.5 + 0.5 + 1 = 4. The unseen part stops growing at 28 days, and a last time
    // later than now counts as zero days.
    return 1.0 + MissWeight * r->missWeight + (r->recentSlow ? SlowWeight : 0.0) +
           std::min(UnseenWeightLimit, std::max(0.0, daysUnseen) / UnseenDaysPerWeight) +
           (isDue ? DueWeight : 0.0);
}

std::vector<Position> PracticeStats::weakest(int count) const {
    std::vector<std::pair<Position, const PositionRecord*>> seen;
    m_records.forEach([&](Position p, const std::optional<PositionRecord>& r) {
        if (r)
            seen.push_back({p, &*r});
    });
    // The divisions are sound because take() stores no record without attempts. The sort is
    // stable, so positions equal in accuracy and median keep the order of the grid.
    std::stable_sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
        const double accuracyA = double(a.second->correct) / a.second->attempts;
        const double accuracyB = double(b.second->correct) / b.second->attempts;
        if (accuracyA != accuracyB)
            return accuracyA < accuracyB;
        return a.second->medianMs > b.second->medianMs;
    });
    std::vector<Position> result;
    for (std::size_t i = 0; i < seen.size() && int(i) < count; ++i)
        result.push_back(seen[i].first);
    return result;
}

PositionGrid<double> PracticeStats::weights(std::int64_t nowUtcMs) const {
    PositionGrid<double> result(m_instrument);
    m_records.forEach([&](Position p, const auto&) { result.set(p, weight(p, nowUtcMs)); });
    return result;
}

PositionGrid<double> PracticeStats::dueWeights(std::int64_t nowUtcMs) const {
    PositionGrid<double> result(m_instrument);
    m_records.forEach(
        [&](Position p, const auto&) { result.set(p, due(p, nowUtcMs) ? 1.0 : 0.0); });
    return result;
}

} // namespace kelvaro
