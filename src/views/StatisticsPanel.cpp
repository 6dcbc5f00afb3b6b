#include "StatisticsPanel.h"

#include "PredrawnLabel.h"
#include "VerdictBanner.h"

#include <QMouseEvent>

namespace kelvaro {

namespace {
struct LineSpec {
    StatisticsLine line;
    const char* objectName;
    const char* caption; // before the first drill
};
constexpr LineSpec Lines[] = {
    {StatisticsLine::Questions, "questionsLine", "total questions:"},
    {StatisticsLine::Correct, "correctLine", "correct answers:"},
    {StatisticsLine::Wrong, "wrongLine", "wrong answers:"},
    {StatisticsLine::SuccessRate, "successRateLine", "success rate:"},
    {StatisticsLine::Time, "timeLine", "time elapsed:"},
};
} // namespace

StatisticsPanel::StatisticsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("statistics"));
    setGeometry(284, 58, 125, 129);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(170, 170, 170));
    setPalette(pal);

    // The style's font is small enough for the longest line, "remaining
    // questions: 100", to fit the panel's width.
    for (const LineSpec& entry : Lines) {
        const int row = static_cast<int>(entry.line);
        auto* label = new PredrawnLabel(QStringLiteral("statistics"),
                                        QString::fromLatin1(entry.caption), this);
        label->setObjectName(QString::fromLatin1(entry.objectName));
        label->setGeometry(8, 8 + 16 * row, 117, 14);
        m_lines[static_cast<size_t>(row)] = label;
    }
    m_banner = new VerdictBanner(this);
    m_banner->move(8, 88);

    // The handle lies over the lines and the banner; it is what the user grabs.
    m_handle = new QWidget(this);
    m_handle->setObjectName(QStringLiteral("statisticsHandle"));
    m_handle->setGeometry(8, 0, 113, 129);
    m_handle->setCursor(Qt::SizeAllCursor);
    m_handle->installEventFilter(this);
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
