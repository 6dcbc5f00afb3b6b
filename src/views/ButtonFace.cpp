/*
 * Draws a button face in two layers, the plate and then a word centred over the whole of Size,
 * both in logical pixels. The word shrinks until it fits the plate, and picture() puts both layers
 * on a black image at a whole-number pixel ratio.
 */
#include "views/ButtonFace.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>

namespace kelvaro {

namespace {
// The half-pixel offsets centre the one-pixel rim on whole pixels: the left edge at 1.5 covers 1
// to 2, the right edge at 82.5 covers 82 to 83.
const QRectF Plate(1.5, 1.5, 81, 32);
// Room kept between the word and the plate's rim on each side.
constexpr qreal WordMargin = 6;
constexpr int SmallestPixelSize = 10;
} // namespace

QFont ButtonFace::wordFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(20);
    font.setBold(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont ButtonFace::fittedFont(const QString& word) {
    QFont font = wordFont();
    // 81 less 6 on each side leaves 69 for the word. The size drops from 20 one pixel at a time
    // and stops at 10, even for a word still wider than that.
    const qreal room = Plate.width() - 2 * WordMargin;
    while (font.pixelSize() > SmallestPixelSize &&
           QFontMetricsF(font).horizontalAdvance(word) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void ButtonFace::paintPlate(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient face(Plate.topLeft(), Plate.bottomLeft());
    face.setColorAt(0, QColor(34, 34, 34));
    face.setColorAt(1, QColor(8, 8, 8));
    painter.setPen(QPen(QColor(70, 70, 70), 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(Plate, 7, 7);
    painter.restore();
}

void ButtonFace::paintWord(QPainter& painter, const QString& word, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(fittedFont(word));
    painter.setPen(colour);
    painter.drawText(QRectF(QPointF(0, 0), Size), Qt::AlignCenter, word);
    painter.restore();
}

QImage ButtonFace::picture(const QString& word, const QColor& colour, qreal devicePixelRatio) {
    // Rounded up to a whole ratio, at most 3: 1.25 gives 2, so the image has 168 x 70 pixels.
    const qreal scale = devicePixelRatio > 2 ? 3 : devicePixelRatio > 1 ? 2 : 1;
    QImage image(Size * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintPlate(painter);
    paintWord(painter, word, colour);
    return image;
}

} // namespace kelvaro
