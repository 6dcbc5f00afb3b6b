#include "drill/DrillStatistics.h"

namespace kelvaro {

std::string formatSeconds(int seconds) {
    if (seconds < 0)
        seconds = 0;
    const int minutes = seconds / 60;
    const int rest = seconds - 60 * minutes;
    return std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

int successRate(int correct, int asked) {
    if (asked <= 0)
        return 0;
    // Exact integer arithmetic: a floating quotient would not know whether
    // it stands exactly on a half.
    const long long scaled = static_cast<long long>(correct) * 100;
    long long quotient = scaled / asked;
    const long long twiceRest = 2 * (scaled % asked);
    if (twiceRest > asked || (twiceRest == asked && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

} // namespace kelvaro
