#pragma once

#include <QPainterPath>
#include <QPointF>

#include <vector>

namespace kelvaro::art {

// One point of a pen stroke's centre line with the stroke's width there.
struct PenPoint {
    QPointF at;
    double width;
};

// The outline of a stroke whose centre line runs smoothly through points
// (a Catmull-Rom curve) and whose width changes along it, as an engraver's
// pen swells and thins. Self-overlapping strokes fill solidly.
QPainterPath penStroke(const std::vector<PenPoint>& points, int samplesPerSegment = 16);

// The engraved glyphs of the staff, each in the pixel space of its picture.
QPainterPath trebleClef(const QRectF& box); // fitted exactly to box
// The F clef: its ball on the line at fLineCentre, the ball's left edge at
// left, the two dots in the spaces either side of that line; space is the
// distance between two staff lines.
QPainterPath bassClef(double left, double fLineCentre, double space);
QPainterPath wholeNoteHead(const QRectF& box);
QPainterPath sharpSign();       // 14 x 30, centred on row 15
QPainterPath flatSign();        // 14 x 28, bowl centred on row 19.5
QPainterPath doubleSharpSign(); // 10 x 10

} // namespace kelvaro::art
