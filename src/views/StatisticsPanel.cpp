#include "StatisticsPanel.h"

#include "BitmapView.h"

#include <QLabel>
#include <QMouseEvent>

namespace kelvaro {

namespace {
const char* const Captions[] = {
    "total questions:", "correct answers:", "wrong answers:", "success rate:", "time elapsed:"};
}

StatisticsPanel::StatisticsPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel2"));
    setGeometry(284, 58, 125, 129);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, QColor(170, 170, 170));
    setPalette(pal);

    // Small enough for the longest line, "remaining questions: 100", to fit
    // the panel's width.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(10);
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(QString::fromLatin1(Captions[i]), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 2));
        label->setFont(font);
        label->setGeometry(8, 8 + 16 * i, 117, 14);
        m_lines[static_cast<size_t>(i)] = label;
    }
    m_banner = new BitmapView(this);
    m_banner->setObjectName(QStringLiteral("Image325"));
    m_banner->setGeometry(8, 88, 113, 36);

    // The handle lies over the labels and the banner; it is what the user grabs.
    m_handle = new QWidget(this);
    m_handle->setObjectName(QStringLiteral("Label10"));
    m_handle->setGeometry(8, 0, 113, 129);
    m_handle->setCursor(Qt::SizeAllCursor);
    m_handle->installEventFilter(this);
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
