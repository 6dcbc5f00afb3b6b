#pragma once

#include <string>

namespace kelvaro {

// The texts of the statistics panel and the clock.

// Minutes and two-digit seconds: 0 -> "0:00", 125 -> "2:05", 3600 -> "60:00".
std::string formatSeconds(int seconds);

// correct x 100 / asked, rounded to the nearest integer with an exact half
// going to the even neighbour (1 of 8 -> 12, 3 of 8 -> 38). asked > 0.
int successRate(int correct, int asked);

} // namespace kelvaro
