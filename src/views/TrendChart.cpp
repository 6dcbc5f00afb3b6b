#include "views/TrendChart.h"

#include "views/UiScale.h"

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
// The plot's margins in lines of the chart's font: room for the axes'
// labels beside it and the two lines of day labels under it.
constexpr double SideLines = 3.5;
constexpr double TopLines = 1;
constexpr double BottomLines = 3;
// The least room between two day labels, in the width of an "n".
constexpr int LabelGapLetters = 2;
constexpr double MarkRadius = 3;
constexpr QSize MinimumSize{360, 180};
} // namespace

TrendChart::TrendChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("trendChart"));
    setMinimumSize(MinimumSize);
}

void TrendChart::setScale(double scale) {
    m_scale = scale;
    setMinimumSize(UiScale::size(MinimumSize, scale));
    update();
}

void TrendChart::setTrend(std::vector<DayPoint> trend) {
    m_trend = std::move(trend);
    update();
}

QRectF TrendChart::plotArea() const {
    const int line = fontMetrics().height();
    const double side = SideLines * line;
    return {side, TopLines * line, width() - 2 * side, height() - (TopLines + BottomLines) * line};
}

double TrendChart::dayX(std::size_t day) const {
    const QRectF plot = plotArea();
    return plot.left() + plot.width() * (double(day) + 0.5) / double(m_trend.size());
}

// The month's short name in the user's language.
QString TrendChart::dateText(const DayPoint& day) const {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(day.dayStartUtcMs, Qt::UTC).date(),
                              tr("d MMM"));
}

QString TrendChart::answersText(const DayPoint& day) {
    return day.answers == 1 ? tr("1 answer") : tr("%n answers", nullptr, day.answers);
}

// Every label is given the width of the widest, so the spacing is even and
// a year of days shows one label a month or so instead of a smear.
std::vector<TrendChart::DayLabel> TrendChart::dayLabels() const {
    std::vector<DayLabel> labels;
    const std::size_t count = m_trend.size();
    if (count < 2)
        return labels;
    const QFontMetricsF metrics(font());
    double widest = 0;
    for (const DayPoint& day : m_trend)
        widest = std::max({widest, metrics.horizontalAdvance(dateText(day)),
                           metrics.horizontalAdvance(answersText(day))});
    const double gap = LabelGapLetters * metrics.horizontalAdvance(u'n');
    const QRectF plot = plotArea();
    const double dayWidth = plot.width() / double(count);
    const auto step = static_cast<std::size_t>(std::max(1.0, std::ceil((widest + gap) / dayWidth)));
    const double lineHeight = metrics.height();
    for (std::size_t day = 0; day < count; day += step) {
        const double left =
            std::clamp(dayX(day) - widest / 2, 0.0, std::max(0.0, width() - widest));
        labels.push_back({day, QRectF(left, plot.bottom() + 2, widest, 2 * lineHeight)});
    }
    return labels;
}

void TrendChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(20, 20, 20));
    const QRectF plot = plotArea();
    const double line = fontMetrics().height();
    const double side = plot.left();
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
        p.drawText(QRectF(0, y - line / 2, side - line / 2, line),
                   Qt::AlignRight | Qt::AlignVCenter, tr("%1 %").arg(25 * step));
        p.setPen(TimeColour);
        p.drawText(QRectF(plot.right() + line / 2, y - line / 2, side - line / 2, line),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   tr("%L1 s").arg(topSeconds * step / 4.0, 0, 'g', 2));
    }

    const std::size_t count = m_trend.size();
    const auto xOf = [this](std::size_t i) { return dayX(i); };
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
    // Marks on the days while they stand apart; a long history is its lines.
    const double mark = MarkRadius * m_scale;
    const bool marked = plot.width() / double(count) >= 4 * mark;
    for (std::size_t i = 0; marked && i < count; ++i) {
        const DayPoint& d = m_trend[i];
        p.setPen(Qt::NoPen);
        p.setBrush(AccuracyColour);
        p.drawEllipse(QPointF(xOf(i), plot.bottom() - plot.height() * d.accuracy()), mark, mark);
        p.setBrush(TimeColour);
        const double ty =
            plot.bottom() - plot.height() * (d.medianResponseMs / 1000.0) / topSeconds;
        p.drawRect(QRectF(xOf(i) - mark, ty - mark, 2 * mark, 2 * mark));
    }
    // The date and how many answers the day had, so a thin day reads as thin.
    p.setPen(TextColour);
    for (const DayLabel& label : dayLabels()) {
        const DayPoint& d = m_trend[label.day];
        const QRectF first(label.rect.topLeft(), QSizeF(label.rect.width(), line));
        p.drawText(first, Qt::AlignCenter, dateText(d));
        p.drawText(first.translated(0, line), Qt::AlignCenter, answersText(d));
    }
}

} // namespace kelvaro
