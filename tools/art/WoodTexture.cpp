/*
 * Fills a path with a base colour, then strokes wavy translucent grain lines across it, drawing
 * their variation from a generator seeded by the style.
 */
#include "WoodTexture.h"

#include <QtMath>

namespace kelvaro::art {

// Xorshift step: a zero state would stay zero. The low 24 bits over 2^24 give 0 up to, but not
// including, 1.
double ArtNoise::next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return (m_state & 0xffffff) / double(0x1000000);
}

void paintWood(QPainter& p, const QPainterPath& area, const WoodStyle& style) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    const QRectF box = area.boundingRect();
    p.fillRect(box, style.base);
    ArtNoise noise(style.seed);
    const double step = box.height() / style.lines;
    for (int i = 0; i < style.lines; ++i) {
        const double y0 = box.top() + i * step + noise.range(-step, step);
        const double f1 = noise.range(0.002, 0.008), f2 = noise.range(0.01, 0.03);
        const double ph1 = noise.range(0, 6.28), ph2 = noise.range(0, 6.28);
        const double amp = style.wave * noise.range(0.4, 1.2);
        QPainterPath grain;
        // Overruns both sides by 10 so the clip hides the stroke ends.
        for (double x = box.left() - 10; x <= box.right() + 10; x += 6) {
            const double y = y0 + amp * qSin(x * f1 + ph1) + amp * 0.35 * qSin(x * f2 + ph2);
            if (x == box.left() - 10)
                grain.moveTo(x, y);
            else
                grain.lineTo(x, y);
        }
        QColor c = noise.next() < 0.8 ? style.grain : style.base.lighter(115);
        c.setAlphaF(style.maxAlpha * noise.range(0.15, 1.0));
        p.setPen(QPen(c, noise.range(0.6, 2.6)));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    p.restore();
}

} // namespace kelvaro::art
