#include "views/StatisticsPanel.h"

#include "views/PredrawnLabel.h"
#include "views/StatisticsWording.h"
#include "views/UiScale.h"
#include "views/VerdictBanner.h"

#include <QMouseEvent>

namespace kelvaro {

namespace {
struct LineSpec {
    StatisticsFact before; // what the line says before the first drill
    const char* objectName;
};
constexpr LineSpec Lines[] = {
    {StatisticsFact::TotalQuestions, "questionsLine"},
    {StatisticsFact::CorrectAnswers, "correctLine"},
    {StatisticsFact::WrongAnswers, "wrongLine"},
    {StatisticsFact::SuccessRate, "successRateLine"},
    {StatisticsFact::TimeElapsed, "timeLine"},
};
// The panel, its parts and where they lie, in design pixels.
constexpr QSize PanelSize(125, 129);
constexpr QPoint BannerPlace(8, 88);
constexpr QRect HandlePlace(8, 0, 113, 129);
QRect linePlace(int row) {
    return {StatisticsPanel::LineIndent, 8 + 16 * row, 117, 14};
}
} // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("statistics"));
    resize(PanelSize); // the window places it
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(170, 170, 170));
    setPalette(pal);

    // The style's font is small enough for the longest line, "remaining
    // questions: 100", to fit the panel's width.
    for (const LineSpec& entry : Lines) {
        const int row = static_cast<int>(lineOf(entry.before));
        auto* label = new PredrawnLabel(QStringLiteral("statistics"),
                                        StatisticsWording::line(entry.before), this);
        label->setObjectName(QString::fromLatin1(entry.objectName));
        label->setGeometry(linePlace(row));
        m_lines[static_cast<size_t>(row)] = label;
    }
    m_banner = new VerdictBanner(this);
    m_banner->move(BannerPlace);

    // The handle lies over the lines and the banner; it is what the user grabs.
    m_handle = new QWidget(this);
    m_handle->setObjectName(QStringLiteral("statisticsHandle"));
    m_handle->setAccessibleName(tr("Move the statistics panel"));
    m_handle->setGeometry(HandlePlace);
    m_handle->setCursor(Qt::SizeAllCursor);
    m_handle->installEventFilter(this);
}

// The panel keeps its place; its size and its parts follow the scale.
void StatisticsPanel::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    resize(UiScale::size(PanelSize, scale));
    for (size_t row = 0; row < m_lines.size(); ++row) {
        m_lines[row]->setGeometry(UiScale::rect(linePlace(int(row)), scale));
        m_lines[row]->setScale(scale);
    }
    m_banner->move(UiScale::point(BannerPlace, scale));
    m_banner->setScale(scale);
    m_handle->setGeometry(UiScale::rect(HandlePlace, scale));
}

PredrawnLabel* StatisticsPanel::label(StatisticsLine line) const {
    const auto row = static_cast<size_t>(line);
    return row < m_lines.size() ? m_lines[row] : nullptr;
}

void StatisticsPanel::setLine(StatisticsLine line, const QString& text) {
    if (PredrawnLabel* shown = label(line))
        shown->setText(text);
}

QString StatisticsPanel::lineText(StatisticsLine line) const {
    const PredrawnLabel* shown = label(line);
    return shown ? shown->text() : QString();
}

void StatisticsPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

bool StatisticsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_handle && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        raise();
        Q_EMIT dragPressed(press->globalPosition().toPoint());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace kelvaro
