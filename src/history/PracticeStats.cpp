#include "PracticeStats.h"

#include "Median.h"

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

void PracticeStats::take(const std::vector<AnswerRecord>& answers, std::optional<Skill> skill) {
    // Each position's answers, oldest first, for its recent window.
    std::array<std::array<std::vector<const AnswerRecord*>, Position::Frets>, Position::Strings>
        byPosition;
    for (const AnswerRecord& a : answers)
        if ((!skill || a.skill == *skill) && Position{a.string, a.fret}.onBoard())
            byPosition[index(a.string - 1)][index(a.fret)].push_back(&a);

    for (int s = 0; s < Position::Strings; ++s)
        for (int f = 0; f < Position::Frets; ++f) {
            const auto& list = byPosition[index(s)][index(f)];
            if (list.empty())
                continue;
            ++m_seen;
            PositionRecord r;
            for (const AnswerRecord* a : list) {
                ++r.attempts;
                r.correct += a->correct;
                if (!a->correct)
                    r.box = 1;
                else if (a->responseMs <= SlowMs)
                    r.box = std::min(Boxes, r.box + 1);
                r.lastSeenMs = std::max(r.lastSeenMs, a->timeUtcMs);
            }
            const std::size_t first = list.size() > RecentAnswers ? list.size() - RecentAnswers : 0;
            std::vector<int> times;
            std::vector<int> rightTimes;
            double missFactor = 1.0;
            for (std::size_t i = list.size(); i-- > first;) {
                const AnswerRecord& a = *list[i];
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
            m_records[index(s)][index(f)] = r;
        }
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
