#include "VerdictBanner.h"

namespace kelvaro {

namespace {
constexpr QPoint TextTopLeft(1, 2);
} // namespace

VerdictBanner::VerdictBanner(QWidget* parent) : BitmapView(parent) {
    setObjectName(QStringLiteral("verdictBanner"));
    setFixedSize(Width, Height);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(24);
    setFont(font);
    clear();
}

void VerdictBanner::showVerdict(const QString& text, const QColor& colour) {
    m_text = text;
    drawCaptions({{TextTopLeft, text, colour}});
}

void VerdictBanner::clear() {
    m_text.clear();
    drawCaptions({});
}

} // namespace kelvaro
