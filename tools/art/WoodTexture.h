#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>

namespace kelvaro::art {

// How a wood surface looks: its base colour, the colour of its grain lines
// and how dense and wavy they run. Grain runs along x.
struct WoodStyle {
    QColor base;
    QColor grain;
    int lines = 200;   // grain lines over the painted height
    double wave = 3.0; // amplitude of their waviness in pixels
    double maxAlpha = 0.5;
    unsigned seed = 1;
};

// Fills area with wood whose grain runs along x, clipped to area.
void paintWood(QPainter& p, const QPainterPath& area, const WoodStyle& style);

// A small deterministic pseudo-random source, so pictures are reproducible.
class ArtNoise {
public:
    explicit ArtNoise(unsigned seed) : m_state(seed * 2654435761u + 1) {}
    double next(); // 0..1
    double range(double low, double high) { return low + (high - low) * next(); }

private:
    unsigned m_state;
};

} // namespace kelvaro::art
