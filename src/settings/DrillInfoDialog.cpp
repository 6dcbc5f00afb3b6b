#include "DrillInfoDialog.h"

#include "ArtLoader.h"
#include "FlowedLabel.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace kelvaro {

namespace {
const QColor FrameColour(192, 107, 1);
const QColor Silver(192, 192, 192);

QFont dialogFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void paintBackground(QWidget* widget, const QColor& colour) {
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    widget->setPalette(pal);
}

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, colour);
    widget->setPalette(pal);
}
} // namespace

DrillInfoDialog::DrillInfoDialog(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("drillInfoDialog"));
    setWindowTitle(tr("Info"));
    setFixedSize(OuterWidth, OuterHeight);
    // The window colour shows only as the 1-pixel frame around the client area.
    paintBackground(this, FrameColour);
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("infoClient"));
    client->setGeometry(1, 1, OuterWidth - 2, OuterHeight - 2);

    auto* panel = new QWidget(client);
    panel->setObjectName(QStringLiteral("infoPanel"));
    panel->setGeometry(0, 0, OuterWidth, OuterHeight);
    paintBackground(panel, Qt::black);

    m_picture = new QLabel(panel);
    m_picture->setObjectName(QStringLiteral("infoPicture"));
    m_picture->setGeometry(0, 0, OuterWidth, OuterHeight);
    m_picture->setPixmap(loadArt(QStringLiteral(":/art/dialog/info.png"), devicePixelRatioF()));

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        auto* line = new QLabel(panel);
        line->setObjectName(QStringLiteral("infoLine%1").arg(i + 1));
        line->setFont(dialogFont(true));
        setTextColour(line, Silver);
        line->setGeometry(8, 48 + 16 * static_cast<int>(i), 300, 14);
        m_lines[i] = line;
    }
    // The message runs down to the foot of the window and around the
    // picture's "OK", so a long description (and a translated one, often a
    // third longer) still shows whole.
    const QRect okArea(240, 160, 81, 49);
    const QRect messageArea(8, 98, 309, OuterHeight - 2 - 98 - 4);
    auto* message = new FlowedLabel(panel);
    message->setObjectName(QStringLiteral("infoMessage"));
    message->setFont(dialogFont(false));
    setTextColour(message, FrameColour);
    message->setGeometry(messageArea);
    message->setClearCorner(
        QSize(messageArea.right() - okArea.left() + 5, messageArea.bottom() - okArea.top() + 3));
    m_message = message;

    // No text: it only catches the click on the picture's "OK".
    m_okArea = new QLabel(panel);
    m_okArea->setObjectName(QStringLiteral("okArea"));
    m_okArea->setAccessibleName(tr("OK"));
    m_okArea->setGeometry(okArea);
    m_okArea->setCursor(Qt::PointingHandCursor);
    m_okArea->installEventFilter(this);
}

void DrillInfoDialog::setBriefing(const QString& mode, const QString& type,
                                  const QString& description) {
    showLines({tr("Drill mode: %1").arg(mode), tr("Drill type: %1").arg(type), tr("Description:")},
              description, false);
}

void DrillInfoDialog::setSummary(const QString& correct, const QString& wrong,
                                 const QString& successRate, const QStringList& details) {
    showLines({correct, wrong, successRate}, tr("Drill over!"), true);
    if (details.isEmpty())
        return;
    // Rich text: the heading stays bold, the details are plain.
    QStringList lines{QStringLiteral("<b>%1</b>").arg(tr("Drill over!").toHtmlEscaped())};
    for (const QString& line : details)
        lines << line.toHtmlEscaped();
    QFont font = m_message->font();
    font.setBold(false);
    m_message->setFont(font);
    m_message->setText(lines.join(QStringLiteral("<br>")));
}

void DrillInfoDialog::showLines(const std::array<QString, 3>& lines, const QString& message,
                                bool boldMessage) {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setText(lines[i]);
    QFont font = m_message->font();
    font.setBold(boldMessage);
    m_message->setFont(font);
    m_message->setText(message);
}

// The main window may have moved since the last showing.
void DrillInfoDialog::showEvent(QShowEvent* event) {
    centreOnMainWindow();
    QDialog::showEvent(event);
}

// Outer sizes, each halved with the remainder dropped.
void DrillInfoDialog::centreOnMainWindow() {
    const QWidget* main = parentWidget();
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    move(outer.left() + outer.width() / 2 - OuterWidth / 2,
         outer.top() + outer.height() / 2 - OuterHeight / 2);
}

// The dialog offers one answer, OK, so every key that ends a dialog gives
// it; the rest do nothing (the dialog has no buttons to move between).
void DrillInfoDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        accept();
        break;
    default:
        break;
    }
}

bool DrillInfoDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_okArea && event->type() == QEvent::MouseButtonRelease) {
        const auto* release = static_cast<QMouseEvent*>(event);
        if (m_okArea->rect().contains(release->position().toPoint()))
            accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace kelvaro
