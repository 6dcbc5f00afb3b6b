#include "VerdictBanner.h"

#include "PredrawnText.h"

namespace kelvaro {

namespace {
constexpr QPoint TextTopLeft(1, 2);
} // namespace

VerdictBanner::VerdictBanner(QWidget* parent)
    : BitmapView(parent), m_style(PredrawnText::style(u"verdict")) {
    setObjectName(QStringLiteral("verdictBanner"));
    setFixedSize(Width, Height);
    if (m_style)
        setFont(m_style->font());
    clear();
}

// The verdicts were drawn at build time; drawing one needs no font.
void VerdictBanner::showVerdict(const QString& text, const QColor& colour) {
    m_text = text;
    setAccessibleName(text);
    if (m_style && m_style->holds(text)) {
        const QPointF pen(TextTopLeft.x(), TextTopLeft.y() + m_style->ascent());
        const qreal ratio = devicePixelRatioF();
        QImage plain = m_style->picture(text, size(), pen, colour, 1);
        plain.setDevicePixelRatio(1);
        setBitmap(plain, ratio > 1 ? m_style->picture(text, size(), pen, colour, ratio) : QImage());
        return;
    }
    drawCaptions({{TextTopLeft, text, colour}});
}

void VerdictBanner::clear() {
    m_text.clear();
    setAccessibleName(QString());
    drawCaptions({});
}

} // namespace kelvaro
