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
constexpr double OlderMissFactor = 0.7;

std::size_t index(int value) {
    return static_cast<std::size_t>(value);
}

} // namespace

std::int64_t PracticeStats::reviewIntervalMs(int box) {
    static constexpr int Days[Boxes] = {0, 1, 3, 7, 21};
    return Days[std::clamp(box, 1, Boxes) - 1] * DayMs;
}

PracticeStats::PracticeStats(const std::vector<AnswerRecord>& answers) {
    take(answers, std::nullopt);
}

PracticeStats::PracticeStats(const std::vector<AnswerRecord>& answers, Skill skill) {
    take(answers, skill);
}

PracticeStats PracticeStats::fromTallies(const std::vector<PositionTally>& tallies) {
    PracticeStats stats(std::vector<AnswerRecord>{});
    for (const PositionTally& tally : tallies)
        stats.take(tally);
    return stats;
}

// Each position's tally, as the store keeps it, from its answers in order.
void PracticeStats::take(const std::vector<AnswerRecord>& answers, std::optional<Skill> skill) {
    std::array<std::array<PositionTally, Position::Frets>, Position::Strings> tallies;
    for (const AnswerRecord& a : answers) {
        const Position p{a.string, a.fret};
        if ((skill && a.skill != *skill) || !p.onBoard())
            continue;
        PositionTally& t = tallies[index(a.string - 1)][index(a.fret)];
        t.position = p;
        ++t.attempts;
        t.correct += a.correct;
        t.quickSinceMiss = !a.correct ? 0 : t.quickSinceMiss + quick(a.responseMs);
        t.lastSeenMs = std::max(t.lastSeenMs, a.timeUtcMs);
        t.recent.insert(t.recent.begin(), {a.correct, a.responseMs});
        if (t.recent.size() > RecentAnswers)
            t.recent.pop_back();
    }
    for (const auto& string : tallies)
        for (const PositionTally& tally : string)
            if (tally.attempts > 0)
                take(tally);
}

// The box follows from the quick right answers since the last miss: each
// moves the position up one, to the last box at most.
void PracticeStats::take(const PositionTally& t) {
    if (!t.position.onBoard() || t.attempts <= 0)
        return;
    auto& slot = m_records[index(t.position.string - 1)][index(t.position.fret)];
    m_seen += !slot.has_value();
    PositionRecord r;
    r.attempts = t.attempts;
    r.correct = t.correct;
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
        missFactor *= OlderMissFactor;
    }
    r.medianMs = medianOf(times);
    r.recentSlow = !rightTimes.empty() && medianOf(rightTimes) > SlowMs;
    slot = r;
}

const PracticeStats::PositionRecord* PracticeStats::at(Position position) const {
    if (!position.onBoard())
        return nullptr;
    const auto& record = m_records[index(position.string - 1)][index(position.fret)];
    return record ? &*record : nullptr;
}

bool PracticeStats::due(Position position, std::int64_t nowUtcMs) const {
    const PositionRecord* r = at(position);
    return r && nowUtcMs - r->lastSeenMs >= reviewIntervalMs(r->box);
}

int PracticeStats::dueCount(std::int64_t nowUtcMs) const {
    int count = 0;
    for (int s = 1; s <= Position::Strings; ++s)
        for (int f = 0; f < Position::Frets; ++f)
            count += due({s, f}, nowUtcMs);
    return count;
}

double PracticeStats::weight(Position position, std::int64_t nowUtcMs) const {
    const PositionRecord* r = at(position);
    if (!r)
        return NeverSeenWeight;
    const bool isDue = due(position, nowUtcMs);
    if (r->box == Boxes && r->recentMisses == 0 && !r->recentSlow && !isDue)
        return MasteredWeight;
    const double daysUnseen = double(nowUtcMs - r->lastSeenMs) / DayMs;
    return 1.0 + MissWeight * r->missWeight + (r->recentSlow ? SlowWeight : 0.0) +
           std::min(UnseenWeightLimit, std::max(0.0, daysUnseen) / UnseenDaysPerWeight) +
           (isDue ? DueWeight : 0.0);
}

std::vector<Position> PracticeStats::weakest(int count) const {
    std::vector<std::pair<Position, const PositionRecord*>> seen;
    for (int s = 1; s <= Position::Strings; ++s)
        for (int f = 0; f < Position::Frets; ++f)
            if (const PositionRecord* r = at({s, f}))
                seen.push_back({{s, f}, r});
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

} // namespace kelvaro
