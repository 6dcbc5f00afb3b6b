/*
 * Checks the minutes-and-seconds text and the whole-number success rate against tables of worked
 * cases, calling both functions directly without an engine or a clock.
 */
#include "drill/DrillStatistics.h"

#include <gtest/gtest.h>

using namespace kelvaro;

// Seconds are padded to two digits, minutes are not: 125 is 2 * 60 + 5, hence 2:05.
TEST(FormatSeconds, MinutesAndTwoDigitSeconds) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "0:00"},   {7, "0:07"},   {59, "0:59"},  {60, "1:00"},
        {125, "2:05"}, {119, "1:59"}, {300, "5:00"}, {3600, "60:00"}, // no hours
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(formatSeconds(c.seconds), c.text);
    }
}

// Adding a half and truncating would fail here: 5 of 8 is 62.5, which must give 62, not 63.
TEST(SuccessRate, RoundsHalvesToEven) {
    const struct {
        int correct;
        int asked;
        int rate;
    } cases[] = {
        {1, 8, 12},  // 12.5 down to even
        {3, 8, 38},  // 37.5 up to even
        {5, 8, 62},  // 62.5
        {7, 8, 88},  // 87.5
        {2, 3, 67},  // 66.67 to nearest
        {1, 3, 33},  // 33.33
        {1, 200, 0}, // 0.5 down to even 0
        {3, 200, 2}, // 1.5 up to even 2
        {0, 5, 0},   {20, 20, 100}, {19, 20, 95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.correct) + " of " + std::to_string(c.asked));
        EXPECT_EQ(successRate(c.correct, c.asked), c.rate);
    }
}
