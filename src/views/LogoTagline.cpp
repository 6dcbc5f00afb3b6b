/*
 * Draws one line of text into a fixed strip of the logo, shrinking the font until the line fits.
 * replaced() blanks the strip on a copy of the logo and calls paint(), which takes its font from
 * fittedFont().
 */
#include "views/LogoTagline.h"

#include <QFontMetricsF>
#include <QPainter>

namespace kelvaro {

namespace {
constexpr int PixelSize = 9;
constexpr qreal Spacing = 2.2;
constexpr qreal TightestSpacing = 0.4;
constexpr int SmallestPixelSize = 7;

QFont taglineFont(int pixelSize, qreal spacing) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return font;
}
} // namespace

const QRectF LogoTagline::Room(41, 28, 172, 12);

// Tries spacings 2.2, 1.9, 1.6 and so on at 9 pixels, then sizes 8 and 7 at the tightest spacing.
// The 7-pixel font is returned even if the line is still wider than Room.
QFont LogoTagline::fittedFont(const QString& line) {
    const auto fits = [&](const QFont& font) {
        return QFontMetricsF(font).horizontalAdvance(line) <= Room.width();
    };
    // Closer letters first: the line keeps its height as long as it can.
    for (qreal spacing = Spacing; spacing >= TightestSpacing; spacing -= 0.3) {
        const QFont font = taglineFont(PixelSize, spacing);
        if (fits(font))
            return font;
    }
    // Set afresh, since repeated subtraction of 0.3 can land slightly off 0.4.
    QFont font = taglineFont(PixelSize, TightestSpacing);
    while (font.pixelSize() > SmallestPixelSize && !fits(font))
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void LogoTagline::paint(QPainter& painter, const QString& line) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fittedFont(line));
    painter.setPen(Colour);
    // The point's y is the text's baseline, not its top.
    painter.drawText(QPointF(Room.left(), Baseline), line);
    painter.restore();
}

// The black strip runs from x 40 to 215, a little wider than Room on both sides.
QImage LogoTagline::replaced(const QImage& logo, const QString& line) {
    QImage image = logo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // The logo lies on black: the English line goes under a black strip.
    painter.fillRect(Room.adjusted(-1, 0, 2, 0), Qt::black);
    paint(painter, line);
    return image;
}

} // namespace kelvaro
