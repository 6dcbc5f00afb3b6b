#include "views/VerdictBanner.h"

#include "views/AccessibleAnnouncement.h"
#include "views/PredrawnText.h"
#include "views/UiScale.h"

namespace kelvaro {

namespace {
constexpr QPoint TextTopLeft(1, 2);
} // namespace

VerdictBanner::VerdictBanner(QWidget* parent)
    : BitmapView(parent), m_style(PredrawnText::style(u"verdict")) {
    setObjectName(QStringLiteral("verdictBanner"));
    setDesignSize({Width, Height});
    if (m_style)
        setFont(m_style->font());
    clear();
}

// The verdicts were drawn at build time; drawing one needs no font.
QColor VerdictBanner::colourOf(VerdictKind verdict) {
    return verdict == VerdictKind::Correct ? QColor(255, 255, 255) : QColor(255, 0, 0);
}

void VerdictBanner::showVerdict(const QString& text, const QColor& colour) {
    m_text = text;
    m_colour = colour;
    announce(this, text);
    redraw();
}

void VerdictBanner::clear() {
    m_text.clear();
    setAccessibleName(QString());
    redraw();
}

// Scaled up, the picture drawn with the pixels for that scale (2x or 3x) is
// scaled down to the device pixels it covers.
void VerdictBanner::redraw() {
    if (m_text.isEmpty() || !m_style || !m_style->holds(m_text)) {
        if (m_text.isEmpty())
            drawCaptions({});
        else
            drawCaptions({{TextTopLeft, m_text, m_colour}});
        return;
    }
    const QPointF pen(TextTopLeft.x(), TextTopLeft.y() + m_style->ascent());
    const QSize design = designSize();
    const qreal ratio = devicePixelRatioF();
    QImage plain = m_style->picture(m_text, design, pen, m_colour, 1);
    plain.setDevicePixelRatio(1);
    if (scale() == 1.0) {
        setBitmap(plain,
                  ratio > 1 ? m_style->picture(m_text, design, pen, m_colour, ratio) : QImage());
        return;
    }
    setBitmap(plain, UiScale::scaledPicture(
                         m_style->picture(m_text, design, pen, m_colour, scale() * ratio), design,
                         scale(), ratio));
}

} // namespace kelvaro
