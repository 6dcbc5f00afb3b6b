/*
 * Groups answers by UTC day in an ordered map, which yields the points oldest first, and takes
 * each day's median once its times are collected.
 */
#include "history/DailyTrend.h"

#include "history/Median.h"

#include <algorithm>
#include <map>

namespace kelvaro {

std::vector<DayPoint> dailyTrend(const std::vector<AnswerRecord>& answers) {
    constexpr std::int64_t DayMs = 24LL * 60 * 60 * 1000;
    std::map<std::int64_t, std::pair<DayPoint, std::vector<int>>> days;
    for (const AnswerRecord& a : answers) {
        // The double remainder rounds down before 1970 too: -1 ms gives the day starting at
        // -86400000, not 0.
        const std::int64_t day = a.timeUtcMs - ((a.timeUtcMs % DayMs) + DayMs) % DayMs;
        auto& [point, times] = days[day];
        point.dayStartUtcMs = day;
        ++point.answers;
        point.correct += a.correct;
        times.push_back(a.responseMs);
    }
    std::vector<DayPoint> trend;
    for (auto& [day, entry] : days) {
        auto& [point, times] = entry;
        point.medianResponseMs = medianOf(std::move(times));
        trend.push_back(point);
    }
    return trend;
}

} // namespace kelvaro
