// The trend chart's day labels: as many as fit, never one over another,
// whatever the number of days and the chart's width.
#include "views/TrendChart.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

std::vector<DayPoint> daily(int days) {
    constexpr std::int64_t Day = 24LL * 3600 * 1000;
    std::vector<DayPoint> trend;
    for (int i = 0; i < days; ++i) {
        DayPoint point;
        // Integer division drops the part of the day already gone, so each point starts at
        // midnight UTC: 1,700,000,000,000 becomes 1,699,920,000,000, and the next day is
        // 1,700,006,400,000.
        point.dayStartUtcMs = 1'700'000'000'000LL / Day * Day + i * Day;
        // Answers run from 20 to 26, so the fixed 15 correct ones never exceed them.
        point.answers = 20 + i % 7;
        point.correct = 15;
        point.medianResponseMs = 1500 + 40 * (i % 9);
        trend.push_back(point);
    }
    return trend;
}

TEST(TrendChartTest, DayLabelsStandApartAndInsideTheChart) {
    const struct {
        const char* name;
        int days;
        QSize size;
        std::size_t least; // labels at the least
    } cases[] = {
        {"a year, smallest", 365, {360, 180}, 3}, {"a year, wide", 365, {1400, 300}, 8},
        {"a month", 31, {360, 180}, 3},           {"a week, every day", 7, {760, 220}, 7},
        {"two days", 2, {360, 180}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TrendChart chart;
        // The room a label takes depends on the font, so font and size are set before the labels
        // are asked for.
        QFont font(QStringLiteral("Liberation Sans")); // as the progress window gives it
        font.setPixelSize(11);
        chart.setFont(font);
        chart.resize(c.size);
        chart.setTrend(daily(c.days));
        const auto labels = chart.dayLabels();
        EXPECT_GE(labels.size(), c.least);
        // Stops this test here on an empty list, since front() below would be undefined.
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().day, 0u);
        for (std::size_t i = 0; i < labels.size(); ++i) {
            EXPECT_TRUE(QRectF(chart.rect()).contains(labels[i].rect)) << i;
            // Comparing neighbours is enough: when each label ends before the next begins, no two
            // further apart can overlap.
            if (i > 0) {
                EXPECT_GT(labels[i].day, labels[i - 1].day);
                EXPECT_LT(labels[i - 1].rect.right(), labels[i].rect.left()) << i;
            }
        }
    }
}

} // namespace
