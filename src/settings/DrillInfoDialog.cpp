#include "DrillInfoDialog.h"

#include "ArtLoader.h"
#include "PreferenceSource.h"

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

QString text(const std::string& s) {
    return QString::fromStdString(s);
}
} // namespace

DrillInfoDialog::DrillInfoDialog(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Info"));
    setModal(true);
    setFixedSize(OuterWidth, OuterHeight);
    // The window colour shows only as the 1-pixel frame around the client area.
    paintBackground(this, FrameColour);
    auto* client = new QWidget(this);
    client->setGeometry(1, 1, OuterWidth - 2, OuterHeight - 2);

    auto* panel = new QWidget(client);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, OuterWidth, OuterHeight);
    paintBackground(panel, Qt::black);

    auto* picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(0, 0, OuterWidth, OuterHeight);
    picture->setPixmap(loadArt(QStringLiteral(":/art/dialog/info.png"), devicePixelRatioF()));

    for (int i = 0; i < 3; ++i) {
        auto* line = new QLabel(panel);
        line->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        line->setFont(dialogFont(true));
        setTextColour(line, Silver);
        line->setGeometry(8, 48 + 16 * i, 300, 14);
        m_lines[static_cast<size_t>(i)] = line;
    }
    m_message = new QLabel(panel);
    m_message->setObjectName(QStringLiteral("StaticText1"));
    m_message->setFont(dialogFont(false));
    setTextColour(m_message, FrameColour);
    m_message->setGeometry(8, 98, 309, 66);
    m_message->setWordWrap(true);
    m_message->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // No text: it only catches the click on the picture's "OK".
    m_okArea = new QLabel(panel);
    m_okArea->setObjectName(QStringLiteral("Label4"));
    m_okArea->setGeometry(240, 160, 81, 49);
    m_okArea->setCursor(Qt::PointingHandCursor);
    m_okArea->installEventFilter(this);
}

void DrillInfoDialog::setScoreLabels(const QLabel* correct, const QLabel* wrong,
                                     const QLabel* successRate) {
    m_scoreLabels = {correct, wrong, successRate};
}

void DrillInfoDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void DrillInfoDialog::FormShow() {
    centreOnMainWindow();
    if (m_tag == 0)
        fillBeforeDrill();
    else
        fillAfterDrill();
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

void DrillInfoDialog::fillBeforeDrill() {
    const PreferenceSource* p = m_preferences;
    m_lines[0]->setText(QStringLiteral("Drill mode: ") +
                        (p ? text(p->drillModeText()) : QString()));
    m_lines[1]->setText(QStringLiteral("Drill type: ") +
                        (p ? text(p->drillTypeText()) : QString()));
    m_lines[2]->setText(QStringLiteral("Description:"));
    QFont font = m_message->font();
    font.setBold(false);
    m_message->setFont(font);
    m_message->setText(p ? text(p->drillDescription()) : QString());
}

void DrillInfoDialog::fillAfterDrill() {
    for (size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setText(m_scoreLabels[i] ? m_scoreLabels[i]->text() : QString());
    QFont font = m_message->font();
    font.setBold(true);
    m_message->setFont(font);
    m_message->setText(QStringLiteral("Drill over!"));
}

// The dialog has no keyboard handling of its own: Escape does not close it.
void DrillInfoDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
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
