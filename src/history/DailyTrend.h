#pragma once

#include "history/AnswerRecord.h"

#include <cstdint>
#include <vector>

namespace kelvaro {

// Accuracy and speed per calendar day (UTC), for the progress window's
// plot: one point a day that has answers, oldest first.
struct DayPoint {
    std::int64_t dayStartUtcMs = 0;
    int answers = 0;
    int correct = 0;
    int medianResponseMs = 0;
    double accuracy() const { return answers ? double(correct) / answers : 0.0; }
    friend bool operator==(const DayPoint&, const DayPoint&) = default;
};

std::vector<DayPoint> dailyTrend(const std::vector<AnswerRecord>& answers);

} // namespace kelvaro
