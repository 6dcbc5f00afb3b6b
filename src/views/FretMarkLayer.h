#pragma once

#include "views/FretboardOverlay.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <vector>

class QFont;
class QPainter;

namespace kelvaro {

// The fret numbers and inlay dots, each drawn once into a picture of its
// own just large enough to hold it, at the device pixels of the size, hand,
// instrument and look they were made for. A repaint copies the pictures it
// meets: stroking the haloed glyphs again on every frame cost more than the
// rest of a maximised repaint, and a whole layer the window's size would
// hold mostly nothing.
class FretMarkLayer {
public:
    bool isNull() const { return !m_made; }
    qreal devicePixelRatio() const { return m_ratio; }
    void clear();
    void make(const std::vector<FretboardOverlay::FretMark>& marks, qreal ratio);
    // The marks' pictures that meet an area of the painter's logical pixels.
    void paint(QPainter& p, const QRect& repainted) const;
    // All the marks cover, in logical pixels.
    QRect area() const;
    // The bytes of pixels held.
    qsizetype pixelBytes() const;

private:
    struct Sprite {
        QPoint at; // device pixels
        QImage pixels;
    };
    std::vector<Sprite> m_sprites;
    qreal m_ratio = 1.0;
    bool m_made = false;
};

} // namespace kelvaro
