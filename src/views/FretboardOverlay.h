#pragma once

#include "history/Heatmap.h"
#include "model/FretboardGeometry.h"
#include "model/Position.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>

#include <vector>

class QFont;
class QPainter;

namespace kelvaro {

// Everything drawn over the fretboard picture: the heatmap with its legend,
// highlighted positions, the hover mark, the key cursor, the capo, fret numbers and inlays. Every
// mark is placed from the same FretboardGeometry that hit testing reads, so
// a mark always sits on the position a click there would report.
class FretboardOverlay {
public:
    explicit FretboardOverlay(const FretboardGeometry& geometry) : m_geometry(geometry) {}

    // The narrowest a heatmap figure's tag is drawn, in design pixels: an
    // open string's cell is narrower than its figure needs, so its tag takes
    // the gap to the first fret as well.
    static constexpr double NarrowestTag = 20;

    // A position's cell in widget pixels (the rectangle's inclusive edges
    // turned into an area); empty for a position the skin lacks.
    QRectF cell(Position position) const;
    // All that the hover mark of a position covers: the part to repaint.
    QRect hoverRect(Position position) const;
    // All that the key cursor on a position covers.
    QRect keyCursorRect(Position position) const;
    // Where the heatmap's legend sits, below the neck.
    QRect legendRect() const;
    // Where a position's heatmap figure is drawn: centred on its cell, at
    // least as wide as a figure needs, inside the widget.
    QRectF tagRect(Position position) const;

    // dirty: the part being repainted; cells outside it are skipped.
    void paintHeatmap(QPainter& p, const Heatmap& heatmap, const QRect& dirty) const;
    void paintLegend(QPainter& p, Heatmap::Measure measure, const QString& title) const;
    void paintHighlights(QPainter& p, const std::vector<Position>& positions) const;
    void paintHover(QPainter& p, Position position) const;
    // A square-cornered frame in whole pixels round the cell, so it stays
    // sharp at any device pixel ratio and never reads as the hover mark.
    void paintKeyCursor(QPainter& p, Position position) const;
    // The capo across the neck at its fret, from the geometry's bar.
    void paintCapo(QPainter& p) const;
    // A fret number, its glyphs as a path ringed by a dark halo, or an
    // inlay dot; bounds holds all it paints, in widget pixels.
    struct FretMark {
        QRectF bounds;
        QPainterPath glyphs; // empty for a dot
        double halo = 0;
        QColor colour;
        QPointF centre; // a dot's
        double radius = 0;
    };
    // The fret numbers in font's family under the neck and, with inlays,
    // the usual dots for a picture that has none. Measuring the numbers
    // reads the font.
    std::vector<FretMark> fretMarks(bool inlays, const QFont& font) const;
    static void paintFretMark(QPainter& p, const FretMark& mark);

    // The text a heatmap cell shows: per cent right, or seconds.
    static QString figureText(Heatmap::Measure measure, double value);

private:
    double scale() const;

    const FretboardGeometry& m_geometry;
};

} // namespace kelvaro
