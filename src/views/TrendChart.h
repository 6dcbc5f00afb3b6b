#pragma once

#include "DailyTrend.h"

#include <QWidget>

#include <vector>

namespace kelvaro {

// Accuracy and answer time over days, drawn with QPainter: accuracy in per
// cent on the left axis, the median answer time in seconds on the right,
// one labelled point a day with the number of answers under it. With fewer
// than two days it says so instead of drawing a line through one point.
class TrendChart : public QWidget {
    Q_OBJECT
public:
    explicit TrendChart(QWidget* parent = nullptr);

    void setTrend(std::vector<DayPoint> trend);
    const std::vector<DayPoint>& trend() const { return m_trend; }
    QSize sizeHint() const override { return {560, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<DayPoint> m_trend;
};

} // namespace kelvaro
