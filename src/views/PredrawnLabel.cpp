/*
 * Shows a line of text on black in one of two ways, chosen afresh from the current text: the
 * style's pictures where they hold it, else QLabel with the style's font. Size hints and painting
 * make the same choice, so they agree. The composed picture is kept between paints and made again
 * only when the text, colour, ratio or design size differs; setScale only sets up the font and
 * asks for that paint.
 */
#include "views/PredrawnLabel.h"

#include "views/PredrawnText.h"
#include "views/UiScale.h"

#include <QPainter>

#include <cmath>

namespace kelvaro {

PredrawnLabel::PredrawnLabel(const QString& style, const QString& text, QWidget* parent)
    : QLabel(parent), m_style(PredrawnText::style(style)) {
    // Qt then clears nothing before a paint, so paintEvent must cover the whole rectangle itself.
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

void PredrawnLabel::setScale(double scale) {
    if (scale == m_scale)
        return;
    // Taken only when leaving scale 1, so each later scale starts from the unscaled font and
    // rounding does not pile up.
    if (m_scale == 1.0)
        m_designFont = font();
    m_scale = scale;
    QFont scaled = m_designFont;
    if (scaled.pixelSize() > 0)
        scaled.setPixelSize(UiScale::length(scaled.pixelSize(), scale));
    else
        scaled.setPointSizeF(scaled.pointSizeF() * scale);
    setFont(scaled);
    updateGeometry();
    update();
}

QSize PredrawnLabel::sizeHint() const {
    if (!isPredrawn())
        return QLabel::sizeHint();
    return {int(std::ceil(m_style->advance(text()) * m_scale)),
            int(std::ceil((m_style->ascent() + m_style->descent()) * m_scale))};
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
        // QLabel opens its own painter on this widget, and two may not be active on it at once.
        p.end();
        QLabel::paintEvent(event);
        return;
    }
    const QColor colour = palette().color(foregroundRole());
    const qreal screenRatio = devicePixelRatioF();
    const qreal ratio = screenRatio * m_scale;
    // Rounded up so that the design size, once scaled, still covers the label: a width of 151 at
    // 1.5 gives 101.
    const QSize design = m_scale == 1.0 ? size()
                                        : QSize(int(std::ceil(width() / m_scale)),
                                                int(std::ceil(height() / m_scale)));
    if (m_shown.isNull() || m_shownText != text() || m_shownColour != colour ||
        m_shownRatio != ratio || m_shownDesign != design) {
        const qreal lineHeight = m_style->ascent() + m_style->descent();
        const QPointF pen(0, (design.height() - lineHeight) / 2 + m_style->ascent());
        if (m_scale == 1.0) {
            m_shown = m_style->picture(text(), design, pen, colour, screenRatio);
        } else {
            m_shown = UiScale::scaledPicture(m_style->picture(text(), design, pen, colour, ratio),
                                             design, m_scale, screenRatio);
        }
        m_shownText = text();
        m_shownColour = colour;
        m_shownRatio = ratio;
        m_shownDesign = design;
    }
    p.drawImage(0, 0, m_shown);
}

} // namespace kelvaro
