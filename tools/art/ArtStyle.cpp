/*
 * Shared font, canvas and two-colour name helpers, so pictures drawn at several scales keep one
 * look and one coordinate system.
 */
#include "ArtStyle.h"

namespace kelvaro::art {

QFont uiFont(int pixelSize, bool bold, bool italic) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    // Unhinted outlines keep their proportions, so text drawn at 2x or 3x matches the 1x layout.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QImage blankImage(int width, int height, const QColor& fill, qreal scale) {
    QImage image(qRound(width * scale), qRound(height * scale),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    // A new QImage's pixels are uninitialised, so even a transparent picture needs this fill.
    image.fill(fill);
    return image;
}

void drawWordmark(QPainter& painter, QPointF baseline, const QFont& font, const QString& white,
                  const QString& amber) {
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(baseline, white);
    // Measured with the same font, letter spacing included, so amber starts where white's advance
    // ends, in whole logical pixels.
    const int whiteWidth = QFontMetrics(font).horizontalAdvance(white);
    painter.setPen(Amber.lighter(125));
    painter.drawText(baseline + QPointF(whiteWidth, 0), amber);
}

} // namespace kelvaro::art
