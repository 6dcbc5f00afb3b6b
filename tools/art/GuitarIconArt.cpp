/*
 * Paints the small pictures: the marker ball and two guitars lying with their headstocks to the
 * left. Each painter function takes a scale, which goes to blankImage(), while its coordinates
 * stay the same at every scale. addGuitarIconArt() hands the functions themselves to the ArtSet,
 * not finished images. The guitars are built up from back to front, body first and strings last,
 * so the order of the drawing calls decides what covers what.
 */
#include "GuitarIconArt.h"

#include "ArtSet.h"
#include "ArtStyle.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace kelvaro::art {
namespace {

// A red ball in the middle of its picture, so the view centres the picture
// on a position, with a soft shadow towards the lower right.
QImage marker(qreal scale) {
    constexpr double Side = 34;
    constexpr double ShadowOffset = 4.5;
    QImage image = blankImage(int(Side), int(Side), Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QPointF c(Side / 2, Side / 2);
    const QPointF shadowCentre = c + QPointF(ShadowOffset, ShadowOffset);
    // The shadow shrinks by as much as it is shifted: centre 21.5 plus radius 12.5 just reaches
    // the picture's edge at 34, so it is not cut off.
    const double shadowRadius = Side / 2 - ShadowOffset;
    QRadialGradient shadow(shadowCentre, shadowRadius);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 150));
    shadow.setColorAt(0.6, QColor(0, 0, 0, 70));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setBrush(shadow);
    p.drawEllipse(shadowCentre, shadowRadius, shadowRadius);
    const QPointF highlight = c + QPointF(-3.5, -4);
    // The lightest point is the highlight, up and to the left of the middle. The gradient's radius
    // of 12 ends before the ball's far rim, which therefore keeps the darkest red.
    QRadialGradient ball(highlight + QPointF(0.5, 0.5), 12, highlight);
    ball.setColorAt(0.0, QColor(255, 200, 190));
    ball.setColorAt(0.25, QColor(246, 60, 44));
    ball.setColorAt(0.75, QColor(176, 14, 10));
    ball.setColorAt(1.0, QColor(90, 0, 0));
    p.setBrush(ball);
    p.setPen(QPen(QColor(70, 0, 0, 200), 0.8));
    p.drawEllipse(c, 9.5, 9.5);
    return image;
}

// The six strings lie evenly about y, at -2.5 to 2.5 times the spread, with none on y itself. A
// spread of 0.75 makes them 3.75 high in all, inside the electric neck's 5.
void paintStrings(QPainter& p, double x0, double x1, double y, double spread) {
    p.setPen(QPen(QColor(225, 225, 230, 200), 0.5));
    for (int i = 0; i < 6; ++i) {
        const double dy = (i - 2.5) * spread;
        p.drawLine(QPointF(x0, y + dy), QPointF(x1, y + dy));
    }
}

// An electric guitar lying as on the fretboard: headstock left, body right.
QImage electricGuitar(qreal scale) {
    QImage image = blankImage(100, 38, Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The body of the fretboard picture, in small: a long swept upper horn,
    // a short bevelled lower one, teal over maple, a black guard.
    QPainterPath body;
    // The outline starts at y = 16.5 and returns at 21.5, the neck's own edges. The neck is drawn
    // later as far as x = 68 and hides this straight side at x = 62.
    body.moveTo(62, 16.5);
    body.cubicTo(58, 15, 53, 9, 50, 4);
    body.cubicTo(49, 2, 51, 1.5, 53, 2.5);
    body.cubicTo(62, 6, 72, 6, 82, 5);
    body.cubicTo(94, 4, 99, 11, 98, 19);
    body.cubicTo(98, 29, 92, 35, 80, 34);
    body.cubicTo(72, 33.5, 64, 36, 58, 33);
    body.cubicTo(55, 31.5, 56, 29, 58, 28);
    body.lineTo(62, 21.5);
    body.closeSubpath();
    // Past 24 pixels from its centre the burst stays at its darkest, so the upper horn's tip, over
    // 30 pixels away, is nearly black.
    QRadialGradient burst(QPointF(84, 19), 24);
    burst.setColorAt(0.0, QColor(70, 190, 170));
    burst.setColorAt(0.6, QColor(16, 110, 120));
    burst.setColorAt(1.0, QColor(4, 30, 42));
    p.setPen(QPen(QColor(238, 226, 196), 0.9)); // binding
    p.setBrush(burst);
    p.drawPath(body);
    p.setPen(QPen(QColor(236, 232, 222), 0.5));
    p.setBrush(QColor(20, 20, 22));
    QPainterPath guard;
    guard.moveTo(63, 15);
    guard.lineTo(58, 9);
    guard.cubicTo(66, 11, 76, 11, 84, 12);
    guard.lineTo(84, 27);
    guard.cubicTo(74, 28, 67, 27, 63, 23);
    guard.closeSubpath();
    p.drawPath(guard);
    p.setPen(QPen(QColor(90, 90, 96), 0.5));
    p.setBrush(QColor(200, 200, 206));
    // Pickups and bridge are centred on y = 19, the line the strings are drawn about. Moving one
    // means moving the others.
    p.drawRoundedRect(QRectF(70, 14.5, 5, 9), 1.2, 1.2); // pickups
    p.drawRoundedRect(QRectF(80, 14.5, 5, 9), 1.2, 1.2);
    p.setBrush(QColor(214, 214, 220));
    p.drawRoundedRect(QRectF(89, 14, 4, 10), 1, 1); // bridge
    p.setPen(Qt::NoPen);
    // Maple neck and headstock.
    QLinearGradient maple(0, 16, 0, 22);
    maple.setColorAt(0, QColor(240, 200, 140));
    maple.setColorAt(1, QColor(196, 146, 84));
    p.setBrush(maple);
    p.drawRect(QRectF(12, 16.5, 56, 5));
    // Starts one pixel inside the neck, which begins at x = 12, so no seam shows. The fill closes
    // the open side.
    QPainterPath head;
    head.moveTo(13, 16.5);
    head.cubicTo(8, 13, 4, 11, 2, 13);
    head.cubicTo(0, 16, 3, 19, 3, 22);
    head.lineTo(13, 21.5);
    p.drawPath(head);
    p.setPen(QPen(QColor(160, 160, 165), 0.6));
    // Evenly spaced for a picture this small, unlike the wires of the layout. The last falls at
    // 58.2, short of the neck's end at 68.
    for (int i = 0; i < 9; ++i)
        p.drawLine(QPointF(15 + i * 5.4, 16.6), QPointF(15 + i * 5.4, 21.4));
    paintStrings(p, 12, 92, 19, 0.75);
    return image;
}

// A classical guitar: a figure-of-eight spruce body with its sound hole.
QImage classicalGuitar(qreal scale) {
    QImage image = blankImage(100, 42, Qt::transparent, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    body.addEllipse(QPointF(62, 21), 10, 15);
    body.addEllipse(QPointF(83, 21), 15, 19.5);
    // The two ellipses overlap between x = 68 and 72. Winding fill counts that part as inside,
    // where the default odd-even rule would leave a hole, and simplified() then merges them so the
    // pen draws one outline without arcs across the body.
    body.setFillRule(Qt::WindingFill);
    body = body.simplified();
    QRadialGradient spruce(QPointF(76, 16), 28);
    spruce.setColorAt(0.0, QColor(244, 206, 140));
    spruce.setColorAt(1.0, QColor(186, 128, 60));
    p.setPen(QPen(QColor(80, 40, 16), 1.4));
    p.setBrush(spruce);
    p.drawPath(body);
    p.setPen(QPen(QColor(120, 60, 30), 1.2));
    p.setBrush(QColor(20, 12, 8));
    p.drawEllipse(QPointF(70, 21), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 36, 20));
    p.drawRect(QRectF(90, 17, 3, 8)); // bridge
    QLinearGradient neck(0, 18, 0, 24);
    neck.setColorAt(0, QColor(90, 56, 36));
    neck.setColorAt(1, QColor(44, 24, 14));
    p.setBrush(neck);
    // Ends at x = 66, one pixel over the sound hole's left rim at 65, so it has to be drawn after
    // the hole.
    p.drawRect(QRectF(14, 18.2, 52, 5.6));
    QPainterPath head; // slotted headstock
    head.addRoundedRect(QRectF(1, 16.5, 14, 9), 1.5, 1.5);
    p.setBrush(QColor(110, 64, 34));
    p.drawPath(head);
    p.setBrush(QColor(10, 6, 4));
    // The two slots mirror each other about y = 21, the neck's centre line.
    p.drawRect(QRectF(3, 18.5, 10, 1.6));
    p.drawRect(QRectF(3, 21.9, 10, 1.6));
    p.setPen(QPen(QColor(190, 190, 196), 0.6));
    for (int i = 0; i < 12; ++i)
        p.drawLine(QPointF(17 + i * 4.2, 18.3), QPointF(17 + i * 4.2, 23.7));
    paintStrings(p, 14, 91, 21, 0.85);
    return image;
}

} // namespace

void addGuitarIconArt(ArtSet& set) {
    set.addScalable(QStringLiteral("fretboard/marker.png"), marker);
    set.addScalable(skinArtName(classicalSkin(), "fretboard/guitar-", ".png"), classicalGuitar);
    set.addScalable(skinArtName(electricSkin(), "fretboard/guitar-", ".png"), electricGuitar);
}

} // namespace kelvaro::art
