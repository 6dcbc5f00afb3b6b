#pragma once

#include "history/DailyTrend.h"

#include <QRectF>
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
    // The least size and the marks at the UI scale; the texts follow the font.
    void setScale(double scale);
    const std::vector<DayPoint>& trend() const { return m_trend; }
    QSize sizeHint() const override { return {560, 220}; }

    // A day's date and answer count under the plot.
    struct DayLabel {
        std::size_t day; // index into trend()
        QRectF rect;     // both lines, in the chart's pixels
    };
    // The days labelled at the chart's size and font: as many as fit side
    // by side, evenly spread, the first day always among them. Painting
    // draws these.
    std::vector<DayLabel> dayLabels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plotArea() const;
    double dayX(std::size_t day) const;
    QString dateText(const DayPoint& day) const;
    static QString answersText(const DayPoint& day);

    std::vector<DayPoint> m_trend;
    double m_scale = 1.0;
};

} // namespace kelvaro
