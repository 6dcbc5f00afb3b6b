#include "views/DrillInfoDialog.h"

#include "views/ArtLoader.h"
#include "views/FlowedLabel.h"
#include "views/PredrawnLabel.h"
#include "views/PredrawnText.h"
#include "views/UiScale.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>

namespace kelvaro {

namespace {
const QColor FrameColour(192, 107, 1);
const QColor Silver(192, 192, 192);
// The picture's "OK", and the message's place, which runs around it.
const QRect OkArea(240, 160, 81, 49);
const QRect MessageArea(8, 98, 309, DrillInfoDialog::OuterHeight - 2 - 98 - 4);
const QSize OkCorner(MessageArea.right() - OkArea.left() + 5,
                     MessageArea.bottom() - OkArea.top() + 3);

constexpr QRect LineArea(8, 48, 300, 14);
constexpr int LineStep = 16;
constexpr int FontPixels = 11;

QFont dialogFont(bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(FontPixels);
    font.setBold(bold);
    return font;
}

// A picture of the dialog at the scale, with the pixels the screen needs.
QPixmap scaledArt(const QString& path, qreal screenRatio, double scale) {
    const QImage art = loadArtImage(path, screenRatio * scale);
    const QSize design = (QSizeF(art.size()) / art.devicePixelRatio()).toSize();
    return QPixmap::fromImage(UiScale::scaledPicture(art, design, scale, screenRatio));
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
    // The window colour shows only as the 1-pixel frame around the client area.
    paintBackground(this, FrameColour);
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("infoClient"));

    auto* panel = new QWidget(m_client);
    panel->setObjectName(QStringLiteral("infoPanel"));
    paintBackground(panel, Qt::black);

    // The picture: black, with the product name, and the "OK" that the
    // click area below carries.
    m_picture = new QLabel(panel);
    m_picture->setObjectName(QStringLiteral("infoPicture"));
    m_name = new QLabel(m_picture);
    m_name->setObjectName(QStringLiteral("infoName"));

    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        auto* line = new PredrawnLabel(QStringLiteral("dialog-bold"), {}, panel);
        line->setObjectName(QStringLiteral("infoLine%1").arg(i + 1));
        line->setFont(dialogFont(true));
        setTextColour(line, Silver);
        m_lines[i] = line;
    }
    // The message runs down to the foot of the window and around the
    // picture's "OK", so a long description (and a translated one, often a
    // third longer) still shows whole.
    auto* message = new FlowedLabel(panel);
    message->setObjectName(QStringLiteral("infoMessage"));
    message->setFont(dialogFont(false));
    setTextColour(message, FrameColour);
    m_message = message;
    m_panel = panel;

    // No text: it shows the "OK" and catches the click on it.
    m_okArea = new QLabel(panel);
    m_okArea->setObjectName(QStringLiteral("okArea"));
    m_okArea->setAccessibleName(tr("OK"));
    m_okArea->setCursor(Qt::PointingHandCursor);
    m_okArea->installEventFilter(this);
    layOut();
}

QLabel* DrillInfoDialog::infoLine(int index) const {
    return m_lines.at(static_cast<std::size_t>(index));
}

QLabel* DrillInfoDialog::message() const {
    return m_message;
}

void DrillInfoDialog::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    layOut();
}

QRect DrillInfoDialog::scaled(const QRect& design) const {
    return UiScale::rect(design, m_scale);
}

// Every part from its design place at the scale. A message too long for
// the room above the "OK" makes the window taller, the "OK" staying in its
// corner: no line is narrowed into a column beside it.
void DrillInfoDialog::layOut() {
    const qreal ratio = devicePixelRatioF();
    QFont font = m_message->font();
    font.setPixelSize(UiScale::length(FontPixels, m_scale));
    m_message->setFont(font);
    m_grown = 0;
    if (m_message->isVisibleTo(this) && !m_message->text().isEmpty()) {
        // One line may run beside the "OK", a little shorter; more would
        // make a column of it. First the text at the whole width, then
        // taller by a pixel until the text laid out around the corner
        // keeps to that.
        const QRect area = scaled(MessageArea);
        const QSize corner = UiScale::size(OkCorner, m_scale);
        const int line = m_message->fontMetrics().lineSpacing();
        m_message->setClearCorner({});
        m_message->setGeometry(area.left(), area.top(), area.width(), 100000);
        const int room = area.height() - corner.height() + line;
        const int needed = m_message->textHeight();
        if (needed > room)
            m_grown = int(std::ceil((needed - room) / m_scale));
        m_message->setClearCorner(corner);
        for (int tries = 0; tries < 4 * line; ++tries) {
            m_message->setGeometry(scaled(MessageArea.adjusted(0, 0, 0, m_grown)));
            if (m_message->textHeight() <= m_message->height() - corner.height() + line)
                break;
            ++m_grown;
        }
    }
    const QSize outer(OuterWidth, OuterHeight + m_grown);
    setFixedSize(UiScale::size(outer, m_scale));
    m_client->setGeometry(scaled({1, 1, outer.width() - 2, outer.height() - 2}));
    m_panel->setGeometry(scaled({0, 0, outer.width(), outer.height()}));
    m_picture->setGeometry(m_panel->rect());
    // The pictures are read once for each scale.
    if (m_artScale != m_scale) {
        m_artScale = m_scale;
        m_name->setPixmap(scaledArt(QStringLiteral(":/art/dialog/info-name.png"), ratio, m_scale));
        m_name->adjustSize();
        m_okArea->setPixmap(scaledArt(QStringLiteral(":/art/dialog/info-ok.png"), ratio, m_scale));
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        m_lines[i]->setScale(m_scale);
        m_lines[i]->setGeometry(scaled(LineArea.translated(0, LineStep * static_cast<int>(i))));
    }
    m_message->setGeometry(scaled(MessageArea.adjusted(0, 0, 0, m_grown)));
    m_message->setClearCorner(UiScale::size(OkCorner, m_scale));
    m_okArea->setGeometry(scaled(OkArea.translated(0, m_grown)));
    for (std::size_t i = 0; i < m_predrawn.size(); ++i) {
        m_predrawn[i]->setScale(m_scale);
        m_predrawn[i]->setGeometry(scaled(m_predrawnPlaces[i]));
    }
    if (isVisible())
        centreOnMainWindow();
}

void DrillInfoDialog::setBriefing(const QString& mode, const QString& type,
                                  const QString& description) {
    showLines({tr("Drill mode: %1").arg(mode), tr("Drill type: %1").arg(type), tr("Description:")},
              description, false);
    layOut();
}

void DrillInfoDialog::setSummary(const QString& correct, const QString& wrong,
                                 const QString& successRate, const QStringList& details) {
    showLines({correct, wrong, successRate}, tr("Drill over!"), true);
    // Rich text is laid out as soon as it is set, fonts and all, so the
    // flowed message gets the details only when it is the one shown.
    if (showPredrawnMessage(tr("Drill over!"), details) || details.isEmpty()) {
        layOut();
        return;
    }
    // Rich text: the heading stays bold, the details are plain.
    QStringList lines{QStringLiteral("<b>%1</b>").arg(tr("Drill over!").toHtmlEscaped())};
    for (const QString& line : details)
        lines << line.toHtmlEscaped();
    QFont font = m_message->font();
    font.setBold(false);
    m_message->setFont(font);
    m_message->setText(lines.join(QStringLiteral("<br>")));
    layOut();
}

void DrillInfoDialog::showLines(const std::array<QString, 3>& lines, const QString& message,
                                bool boldMessage) {
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        m_lines[i]->setText(lines[i]);
    QFont font = m_message->font();
    font.setBold(boldMessage);
    m_message->setFont(font);
    m_message->setText(message);
    m_message->show();
    for (PredrawnLabel* line : m_predrawn)
        line->hide();
}

// In English the summary is shown from pictures drawn at build time, so
// ending a drill loads no font (which would cost as much memory as the
// rest of the drill). The details wrap at spaces as the flowed message
// would wrap them, clear of the "OK"; a text the pictures do not hold
// (another language) stays with the flowed message.
bool DrillInfoDialog::showPredrawnMessage(const QString& heading, const QStringList& details) {
    const PredrawnText* bold = PredrawnText::style(u"dialog-bold");
    const PredrawnText* plain = PredrawnText::style(u"dialog");
    if (!bold || !plain || !bold->holds(heading))
        return false;
    // Lines are whole pixels apart, as a text layout sets them.
    const auto lineHeight = [](const PredrawnText* style) {
        return int(std::ceil(style->ascent() + style->descent()));
    };
    std::vector<std::pair<QString, const PredrawnText*>> lines{{heading, bold}};
    int top = MessageArea.top() + lineHeight(bold);
    const int step = lineHeight(plain);
    const auto widthAt = [&](int lineTop) {
        return lineTop + step > MessageArea.bottom() + 1 - OkCorner.height()
                   ? MessageArea.width() - OkCorner.width()
                   : MessageArea.width();
    };
    for (const QString& detail : details) {
        QString line;
        for (const QString& word : detail.split(u' ')) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (line.isEmpty() || plain->advance(longer) <= widthAt(top)) {
                line = longer;
                continue;
            }
            lines.emplace_back(line, plain);
            top += step;
            line = word;
        }
        lines.emplace_back(line, plain);
        top += step;
    }
    const int bottom = top;
    for (int lineTop = MessageArea.top(); const auto& [text, style] : lines) {
        if (!style->holds(text) || style->advance(text) > widthAt(lineTop))
            return false;
        lineTop += lineHeight(style);
    }
    if (bottom > MessageArea.bottom() + 1)
        return false;

    while (m_predrawn.size() < lines.size()) {
        // The first line is the heading, in bold.
        auto* label = new PredrawnLabel(m_predrawn.empty() ? QStringLiteral("dialog-bold")
                                                           : QStringLiteral("dialog"),
                                        {}, m_panel);
        label->setObjectName(QStringLiteral("infoMessageLine%1").arg(m_predrawn.size() + 1));
        setTextColour(label, FrameColour);
        m_predrawn.push_back(label);
        m_predrawnPlaces.emplace_back();
    }
    int lineTop = MessageArea.top();
    for (std::size_t i = 0; i < m_predrawn.size(); ++i) {
        PredrawnLabel* label = m_predrawn[i];
        if (i >= lines.size()) {
            label->hide();
            continue;
        }
        const auto& [text, style] = lines[i];
        label->setText(text);
        m_predrawnPlaces[i] =
            QRect(MessageArea.left(), lineTop, widthAt(lineTop), lineHeight(style));
        label->show();
        lineTop += lineHeight(style);
    }
    m_message->hide();
    return true;
}

// The main window may have moved since the last showing.
void DrillInfoDialog::showEvent(QShowEvent* event) {
    m_closingKey = 0;
    centreOnMainWindow();
    QDialog::showEvent(event);
}

// Outer sizes, each halved with the remainder dropped.
void DrillInfoDialog::centreOnMainWindow() {
    const QWidget* main = parentWidget();
    if (!main)
        return;
    const QRect outer = main->frameGeometry();
    move(outer.left() + outer.width() / 2 - width() / 2,
         outer.top() + outer.height() / 2 - height() / 2);
}

namespace {
bool closesDialog(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}
} // namespace

// The dialog offers one answer, OK, so every key that ends a dialog gives
// it; the rest do nothing (the dialog has no buttons to move between). It
// closes when such a key is let go after being pressed while it showed: the
// Return that gave a drill's last answer is still down, or repeating, when
// the summary appears, and must not close it before it is read.
void DrillInfoDialog::keyPressEvent(QKeyEvent* event) {
    event->accept();
    if (closesDialog(event->key()) && !event->isAutoRepeat())
        m_closingKey = event->key();
}

void DrillInfoDialog::keyReleaseEvent(QKeyEvent* event) {
    event->accept();
    if (event->isAutoRepeat() || event->key() != m_closingKey)
        return;
    m_closingKey = 0;
    accept();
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
