#include "TrendChart.h"

#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
const QColor AccuracyColour(0, 114, 178); // blue and orange: told apart with colour blindness
const QColor TimeColour(230, 159, 0);
const QColor AxisColour(150, 150, 150);
const QColor TextColour(200, 200, 200);
constexpr int Left = 46;
constexpr int Right = 46;
constexpr int Top = 14;
constexpr int Bottom = 38;
} // namespace

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trendChart"));
    setMinimumSize(360, 180);
}

void TrendChart::setTrend(std::vector<DayPoint> trend) {
    m_trend = std::move(trend);
    update();
}

void TrendChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(20, 20, 20));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    const QRectF plot(Left, Top, width() - Left - Right, height() - Top - Bottom);
    if (m_trend.size() < 2) {
        p.setPen(TextColour);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                   m_trend.empty() ? tr("No answers yet: a drill's answers show here.")
                                   : tr("One day of practice so far: a trend shows from the "
                                        "second day on."));
        return;
    }
    const int slowest =
        std::max_element(m_trend.begin(), m_trend.end(), [](const auto& a, const auto& b) {
            return a.medianResponseMs < b.medianResponseMs;
        })->medianResponseMs;
    const double topSeconds = std::max(1.0, std::ceil(slowest / 1000.0));

    // Axes and their labels: per cent on the left, seconds on the right.
    p.setPen(AxisColour);
    p.drawRect(plot);
    for (int step = 0; step <= 4; ++step) {
        const double y = plot.bottom() - plot.height() * step / 4.0;
        p.setPen(QColor(60, 60, 60));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(AccuracyColour);
        p.drawText(QRectF(0, y - 8, Left - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                   tr("%1 %").arg(25 * step));
        p.setPen(TimeColour);
        p.drawText(QRectF(plot.right() + 6, y - 8, Right - 6, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("%L1 s").arg(topSeconds * step / 4.0, 0, 'g', 2));
    }

    const std::size_t count = m_trend.size();
    const auto xOf = [&](std::size_t i) {
        return plot.left() + plot.width() * (double(i) + 0.5) / double(count);
    };
    QPainterPath accuracy;
    QPainterPath time;
    for (std::size_t i = 0; i < count; ++i) {
        const DayPoint& d = m_trend[i];
        const QPointF a(xOf(i), plot.bottom() - plot.height() * d.accuracy());
        const QPointF t(xOf(i),
                        plot.bottom() - plot.height() * (d.medianResponseMs / 1000.0) / topSeconds);
        i == 0 ? accuracy.moveTo(a) : accuracy.lineTo(a);
        i == 0 ? time.moveTo(t) : time.lineTo(t);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(AccuracyColour, 2));
    p.drawPath(accuracy);
    p.setPen(QPen(TimeColour, 2, Qt::DashLine)); // a second cue besides the colour
    p.drawPath(time);
    for (std::size_t i = 0; i < count; ++i) {
        const DayPoint& d = m_trend[i];
        p.setPen(Qt::NoPen);
        p.setBrush(AccuracyColour);
        p.drawEllipse(QPointF(xOf(i), plot.bottom() - plot.height() * d.accuracy()), 3, 3);
        p.setBrush(TimeColour);
        const double ty =
            plot.bottom() - plot.height() * (d.medianResponseMs / 1000.0) / topSeconds;
        p.drawRect(QRectF(xOf(i) - 3, ty - 3, 6, 6));
        // The date and how many answers the day had, so a thin day reads as thin.
        if (count <= 14 || i % ((count + 13) / 14) == 0) {
            p.setPen(TextColour);
            // The month's short name in the user's language.
            const QString date = QLocale().toString(
                QDateTime::fromMSecsSinceEpoch(d.dayStartUtcMs, Qt::UTC).date(), tr("d MMM"));
            p.drawText(QRectF(xOf(i) - 30, plot.bottom() + 2, 60, 16), Qt::AlignCenter, date);
            p.drawText(QRectF(xOf(i) - 30, plot.bottom() + 17, 60, 16), Qt::AlignCenter,
                       d.answers == 1 ? tr("1 answer") : tr("%n answers", nullptr, d.answers));
        }
    }
}

} // namespace kelvaro
