#include "PredrawnLabel.h"

#include "PredrawnText.h"

#include <QPainter>

#include <cmath>

namespace kelvaro {

PredrawnLabel::PredrawnLabel(const QString& style, const QString& text, QWidget* parent)
    : QLabel(parent), m_style(PredrawnText::style(style)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Only a font set is no font loaded: that waits until a text without
    // pictures is measured or drawn.
    if (m_style)
        setFont(m_style->font());
    setText(text);
}

void PredrawnLabel::setText(const QString& text) {
    QLabel::setText(text);
    setAccessibleName(text);
}

bool PredrawnLabel::isPredrawn() const {
    return m_style && m_style->holds(text());
}

QSize PredrawnLabel::sizeHint() const {
    if (!isPredrawn())
        return QLabel::sizeHint();
    return {int(std::ceil(m_style->advance(text()))),
            int(std::ceil(m_style->ascent() + m_style->descent()))};
}

QSize PredrawnLabel::minimumSizeHint() const {
    return isPredrawn() ? sizeHint() : QLabel::minimumSizeHint();
}

// Placed as QLabel places a line: at the left, centred in the height by
// the font's ascent and descent.
void PredrawnLabel::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!isPredrawn()) {
        p.end();
        QLabel::paintEvent(event);
        return;
    }
    const QColor colour = palette().color(foregroundRole());
    const qreal ratio = devicePixelRatioF();
    if (m_shown.isNull() || m_shownText != text() || m_shownColour != colour ||
        m_shownRatio != ratio || m_shown.deviceIndependentSize() != QSizeF(size())) {
        const qreal lineHeight = m_style->ascent() + m_style->descent();
        const QPointF pen(0, (height() - lineHeight) / 2 + m_style->ascent());
        m_shown = m_style->picture(text(), size(), pen, colour, ratio);
        m_shownText = text();
        m_shownColour = colour;
        m_shownRatio = ratio;
    }
    p.drawImage(0, 0, m_shown);
}

} // namespace kelvaro
