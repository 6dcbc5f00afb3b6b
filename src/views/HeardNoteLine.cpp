/*
 * Keeps a label placed under another widget. That widget's move and resize events, new text, a new
 * scale and the listening switch all end in place(), which measures the current text and font, so
 * both are set before it runs.
 */
#include "views/HeardNoteLine.h"

#include "views/UiScale.h"

#include <QEvent>

namespace kelvaro {

namespace {
QFont lineFont(double scale) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(UiScale::length(HeardNoteLine::FontPixels, scale));
    return font;
}
} // namespace

HeardNoteLine::HeardNoteLine(QWidget* under, int indent, QWidget* parent)
    : QLabel(parent), m_under(under), m_indent(indent) {
    setObjectName(QStringLiteral("heardNote"));
    QPalette look = palette();
    look.setColor(QPalette::WindowText, QColor(192, 192, 192));
    setPalette(look);
    setFont(lineFont(m_scale));
    // The panel moves when dragged and when the window scales it.
    if (m_under)
        m_under->installEventFilter(this);
    hide();
}

void HeardNoteLine::setListening(bool listening) {
    m_listening = listening;
    // Placed while still hidden, so the line does not first appear at an old spot.
    place();
    setVisible(listening);
    if (listening)
        raise();
}

void HeardNoteLine::showHeard(const QString& text) {
    setText(text);
    place();
}

void HeardNoteLine::setScale(double scale) {
    if (scale == m_scale)
        return;
    m_scale = scale;
    setFont(lineFont(scale));
    place();
}

bool HeardNoteLine::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_under && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        place();
    return QLabel::eventFilter(watched, event);
}

// bottomLeft() is the panel's last pixel row: top 20 and height 100 give 119, and the gap counts
// from there. Once the panel is destroyed m_under is null and the line stays where it was.
void HeardNoteLine::place() {
    adjustSize();
    if (m_under)
        move(m_under->geometry().bottomLeft() +
             QPoint(UiScale::length(m_indent, m_scale), UiScale::length(Gap, m_scale)));
}

} // namespace kelvaro
