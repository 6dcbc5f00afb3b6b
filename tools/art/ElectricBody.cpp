#include "ElectricBody.h"

#include "FretboardLayout.h"
#include "WoodTexture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace kelvaro::art {

namespace {
constexpr double P = FretboardLayout::PictureScale;
constexpr double Beyond = 2200; // past the picture's right and lower edges
} // namespace

ElectricBody::ElectricBody(const FretboardLayout& layout)
    : m_join(layout.bodyJoin() * P), m_end(layout.boardEnd() * P),
      m_boardTop(layout.boardTop(layout.bodyJoin()) * P),
      m_boardBottom(layout.boardBottom(layout.bodyJoin()) * P),
      m_centre((layout.stringY(3, layout.boardEnd()) + layout.stringY(4, layout.boardEnd())) / 2 *
               P) {}

// The upper cutaway runs deep and long into a narrow, forward-swept horn;
// the lower one is cut short by a straight bevel, so the two sides never
// mirror each other.
QPainterPath ElectricBody::outline() const {
    const double j = m_join, t = m_boardTop, b = m_boardBottom;
    QPainterPath body;
    body.moveTo(j, t - 6);
    body.cubicTo(j - 140, t - 30, j - 330, t - 130, j - 440, t - 290);
    body.cubicTo(j - 480, t - 345, j - 500, t - 390, j - 455, t - 395); // the horn's tip
    body.cubicTo(j - 330, t - 400, j - 140, t - 470, j + 120, t - 640);
    body.lineTo(Beyond, -200);
    body.lineTo(Beyond, Beyond);
    body.lineTo(j + 40, Beyond);
    body.cubicTo(j - 60, b + 330, j - 200, b + 260, j - 265, b + 205);
    body.cubicTo(j - 300, b + 175, j - 285, b + 140, j - 250, b + 128); // the short horn
    body.lineTo(j - 40, b + 22);                                        // the bevel
    body.cubicTo(j - 20, b + 12, j - 8, b + 8, j, b + 6);
    body.closeSubpath();
    return body;
}

// A guard of three plies that follows the upper cutaway to a point and
// wraps the neck pickup; it stays off the bevel and the horns.
QPainterPath ElectricBody::pickguard() const {
    const double j = m_join, t = m_boardTop, b = m_boardBottom;
    QPainterPath guard;
    guard.moveTo(j + 30, t - 40);
    guard.cubicTo(j - 60, t - 70, j - 170, t - 120, j - 230, t - 190);
    guard.lineTo(j - 196, t - 212);
    guard.cubicTo(j - 60, t - 210, j + 200, t - 240, Beyond, t - 250);
    guard.lineTo(Beyond, b + 170);
    guard.lineTo(m_end - 20, b + 170);
    guard.cubicTo(j + 120, b + 160, j + 40, b + 110, j + 10, b + 60);
    guard.closeSubpath();
    return guard;
}

QPainterPath ElectricBody::pickup() const {
    const double half = (m_boardBottom - m_boardTop) / 2 + 44;
    QPainterPath ring;
    ring.addRoundedRect(QRectF(m_end + 22, m_centre - half, 150, 2 * half), 16, 16);
    return ring;
}

void ElectricBody::paint(QPainter& p) const {
    const QPainterPath body = outline();
    // Figured maple under a deep translucent teal that darkens to the edge.
    paintWood(p, body, {QColor(214, 172, 112), QColor(140, 92, 44), 320, 9.0, 0.55, 17});
    QRadialGradient burst(QPointF(2060, m_centre + 40), 760);
    burst.setColorAt(0.0, QColor(70, 200, 180, 70));
    burst.setColorAt(0.45, QColor(24, 150, 150, 120));
    burst.setColorAt(0.75, QColor(10, 88, 104, 190));
    burst.setColorAt(1.0, QColor(4, 26, 38, 245));
    p.fillPath(body, burst);

    // Cream binding with a dark purfling line inside, cut to the body.
    p.save();
    p.setClipPath(body);
    p.strokePath(body, QPen(QColor(20, 14, 10), 34));
    p.strokePath(body, QPen(QColor(238, 226, 196), 26));
    p.strokePath(body, QPen(QColor(255, 250, 236, 150), 6));
    // The clear coat: a long soft reflection along the upper horn and a
    // brighter one where the bevel meets the lower edge.
    QRadialGradient gloss(QPointF(m_join - 300, m_boardTop - 240), 260);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(body, gloss);
    QRadialGradient lower(QPointF(m_join - 170, m_boardBottom + 150), 150);
    lower.setColorAt(0.0, QColor(255, 255, 255, 60));
    lower.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(body, lower);
    p.restore();

    // The guard's shadow, its white middle ply at the bevelled edge, then
    // the black top ply.
    const QPainterPath guard = pickguard();
    p.save();
    p.translate(5, 9);
    p.fillPath(guard, QColor(0, 0, 0, 90));
    p.restore();
    p.fillPath(guard, QColor(236, 232, 222));
    QPainterPathStroker inset;
    inset.setWidth(10);
    const QPainterPath top = guard.subtracted(inset.createStroke(guard));
    QLinearGradient ply(0, m_boardTop - 300, 0, m_boardBottom + 200);
    ply.setColorAt(0.0, QColor(44, 44, 46));
    ply.setColorAt(0.5, QColor(18, 18, 20));
    ply.setColorAt(1.0, QColor(8, 8, 9));
    p.fillPath(top, ply);
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(guard);

    // The neck pickup: a chrome ring around a black cover with two rows of
    // six pole pieces under the strings.
    const QPainterPath ring = pickup();
    QLinearGradient chrome(0, ring.boundingRect().top(), 0, ring.boundingRect().bottom());
    chrome.setColorAt(0.0, QColor(236, 236, 240));
    chrome.setColorAt(0.3, QColor(150, 150, 158));
    chrome.setColorAt(0.6, QColor(246, 246, 250));
    chrome.setColorAt(1.0, QColor(110, 110, 118));
    p.setPen(QPen(QColor(40, 40, 44), 2));
    p.setBrush(chrome);
    p.drawPath(ring);
    const QRectF cover = ring.boundingRect().adjusted(14, 16, -14, -16);
    QLinearGradient black(0, cover.top(), 0, cover.bottom());
    black.setColorAt(0.0, QColor(48, 48, 50));
    black.setColorAt(0.5, QColor(22, 22, 24));
    black.setColorAt(1.0, QColor(10, 10, 12));
    p.setPen(QPen(QColor(0, 0, 0), 1.5));
    p.setBrush(black);
    p.drawRoundedRect(cover, 8, 8);
    const double rowGap = cover.width() / 4;
    const double step = (cover.height() - 36) / 5;
    for (int row = 1; row <= 2; ++row)
        for (int pole = 0; pole < 6; ++pole) {
            const QPointF c(cover.left() + rowGap * (row == 1 ? 1.3 : 2.7),
                            cover.top() + 18 + pole * step);
            QRadialGradient screw(c + QPointF(-2, -2), 9);
            screw.setColorAt(0.0, QColor(250, 250, 252));
            screw.setColorAt(1.0, QColor(96, 96, 104));
            p.setPen(QPen(QColor(0, 0, 0, 140), 1));
            p.setBrush(screw);
            p.drawEllipse(c, 7, 7);
        }
}

} // namespace kelvaro::art
