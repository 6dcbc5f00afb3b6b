// The application icon for the desktop's icon theme: a guitar pick carrying
// a piece of fretboard on a black tile. Each size is drawn on its own, with
// fewer strings and no gloss where the pixels are too few to carry them.
#include "ArtSet.h"
#include "ArtStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>

namespace kelvaro::art {
namespace {

constexpr qreal Design = 256; // the icon is drawn in a 256-unit square

// Detail that depends on how many pixels the icon has.
struct IconDetail {
    qreal pixel; // one device pixel in design units
    int strings; // strings drawn across the pick
    int frets;   // fret lines drawn across the strings
    bool finish; // gloss, shadow and rim light
};

IconDetail detailFor(int size) {
    const qreal pixel = Design / size;
    if (size <= 16)
        return {pixel, 3, 2, false};
    if (size <= 24)
        return {pixel, 4, 2, false};
    if (size <= 32)
        return {pixel, 4, 3, true};
    return {pixel, 6, 3, true};
}

QPainterPath tileShape(qreal margin) {
    QPainterPath tile;
    const QRectF box(margin, margin, Design - 2 * margin, Design - 2 * margin);
    tile.addRoundedRect(box, box.width() * 0.2, box.width() * 0.2);
    return tile;
}

void paintTile(QPainter& p, const IconDetail& d) {
    const QPainterPath tile = tileShape(d.finish ? 14 : 4);
    QLinearGradient face(0, 0, 0, Design);
    face.setColorAt(0, QColor(46, 46, 46));
    face.setColorAt(1, QColor(6, 6, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(tile);
    // An amber rim, lit from above.
    QLinearGradient rim(0, 0, 0, Design);
    rim.setColorAt(0, Amber.lighter(150));
    rim.setColorAt(1, Amber.darker(180));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(rim, std::max(d.pixel, 3.0)));
    p.drawPath(tile);
}

QPainterPath pickShape() {
    // A rounded triangle: broad shoulders, a flat crown, a blunt point.
    QPainterPath pick;
    pick.moveTo(116, 214);
    pick.cubicTo(88, 184, 40, 128, 38, 84);
    pick.cubicTo(36, 52, 58, 36, 92, 34);
    pick.cubicTo(112, 33, 144, 33, 164, 34);
    pick.cubicTo(198, 36, 220, 52, 218, 84);
    pick.cubicTo(216, 128, 168, 184, 140, 214);
    pick.quadTo(128, 228, 116, 214);
    pick.closeSubpath();
    return pick;
}

void paintPickShadow(QPainter& p) {
    QRadialGradient shadow(QPointF(Design / 2, 150), 105);
    shadow.setColorAt(0, QColor(0, 0, 0, 150));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawPath(pickShape().translated(0, 8));
}

void paintPickBody(QPainter& p, const IconDetail& d) {
    QLinearGradient body(60, 40, 200, 220);
    body.setColorAt(0, QColor(246, 170, 56));
    body.setColorAt(0.45, Amber);
    body.setColorAt(1, QColor(120, 60, 0));
    p.setPen(QPen(QColor(255, 214, 150), std::max(d.pixel, 2.5)));
    p.setBrush(body);
    p.drawPath(pickShape());
}

// Strings run down the pick, frets cross them, and one white note sits on
// a string the way a question marks a position on the fretboard.
void paintFretboard(QPainter& p, const IconDetail& d) {
    p.save();
    p.setClipPath(pickShape());
    const qreal stringsLeft = 84, stringsRight = 172;
    const qreal gap = d.strings > 1 ? (stringsRight - stringsLeft) / (d.strings - 1) : 0;
    const qreal fretGap = 140.0 / (d.frets + 1);
    p.setPen(QPen(QColor(50, 24, 0, 200), std::max(d.pixel, 7.0), Qt::SolidLine, Qt::FlatCap));
    for (int i = 1; i <= d.frets; ++i) {
        const qreal y = 50 + fretGap * i;
        p.drawLine(QPointF(0, y), QPointF(Design, y));
    }
    for (int i = 0; i < d.strings; ++i) {
        // Bass strings are thicker, as on the instrument.
        const qreal width = std::max(d.pixel, 3.0 + 2.5 * (d.strings - 1 - i) / d.strings);
        p.setPen(QPen(QColor(255, 246, 232), width, Qt::SolidLine, Qt::FlatCap));
        const qreal x = stringsLeft + gap * i;
        p.drawLine(QPointF(x, 0), QPointF(x, Design));
    }
    const qreal noteX = stringsLeft + gap * (d.strings / 2);
    const qreal noteY = 50 + fretGap * 1.5;
    const qreal r = std::max(2 * d.pixel, 17.0);
    p.setPen(QPen(QColor(40, 20, 0), std::max(d.pixel, 4.0)));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(noteX, noteY), r, r);
    p.restore();
}

void paintGloss(QPainter& p) {
    p.save();
    p.setClipPath(pickShape());
    QLinearGradient gloss(0, 40, 0, 130);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    QPainterPath shine;
    shine.addEllipse(QRectF(20, -60, 216, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawPath(shine);
    p.restore();
}

QImage appIcon(int size) {
    QImage image = blankImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / Design, size / Design);
    const IconDetail detail = detailFor(size);
    paintTile(p, detail);
    if (detail.finish)
        paintPickShadow(p);
    paintPickBody(p, detail);
    paintFretboard(p, detail);
    if (detail.finish)
        paintGloss(p);
    return image;
}

} // namespace

void addIconArt(ArtSet& set) {
    // The freedesktop icon theme's usual application sizes; the build
    // installs this tree as it is and the program takes it as its window icon.
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        set.add(QStringLiteral("icons/hicolor/%1x%1/apps/org.kelvaro.Kelvaro.png").arg(size),
                appIcon(size));
    }
}

} // namespace kelvaro::art
