#pragma once

#include <QColor>

namespace kelvaro {

// The heatmap's colours: a sequential ramp from blue (poor) to yellow (good)
// whose lightness rises all the way, so that readers with any kind of colour
// blindness, and a grey print, still see the order. Its low end is light
// enough to stand out on the dark neck. Each cell also carries its figure in
// text, the second cue besides colour.
class HeatmapPalette {
public:
    // level: 0 poor .. 1 good; clamped.
    static QColor colourAt(double level);
    // What an unseen position gets: nothing at all, the board shows through.
    static QColor noDataColour() { return Qt::transparent; }
    // Black or white, whichever reads better on the colour.
    static QColor textColourOn(const QColor& fill);
    // Relative luminance (0..1) as the WCAG contrast formula defines it.
    static double luminance(const QColor& colour);
};

} // namespace kelvaro
