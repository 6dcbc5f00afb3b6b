// The engraved music glyphs of the staff pictures, built from pen strokes
// of changing width so that they read like printed music at small sizes.
#include "StaffGlyphs.h"

#include <QTransform>

#include <cmath>

namespace kelvaro::art {

namespace {

QPointF catmullRom(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3,
                   double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                  (-p0 + 3 * p1 - 3 * p2 + p3) * t3);
}

double cosineBlend(double a, double b, double t) {
    const double s = (1 - std::cos(t * M_PI)) / 2;
    return a + (b - a) * s;
}

void addQuad(QPainterPath& path, QPointF a, QPointF b, QPointF c, QPointF d) {
    // Every piece turns the same way, so the winding fill never cancels.
    const double area = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y()) +
                        (c.x() - a.x()) * (d.y() - a.y()) - (d.x() - a.x()) * (c.y() - a.y());
    QPolygonF quad;
    if (area >= 0)
        quad << a << b << c << d << a;
    else
        quad << a << d << c << b << a;
    path.addPolygon(quad);
}

void addDisc(QPainterPath& path, QPointF centre, double radius) {
    path.addEllipse(centre, radius, radius);
}

} // namespace

QPainterPath penStroke(const std::vector<PenPoint>& points, int samplesPerSegment) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (points.size() < 2)
        return path;
    std::vector<PenPoint> samples;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = points[i == 0 ? 0 : i - 1].at;
        const QPointF p1 = points[i].at;
        const QPointF p2 = points[i + 1].at;
        const QPointF p3 = points[i + 2 < n ? i + 2 : n - 1].at;
        for (int s = 0; s < samplesPerSegment; ++s) {
            const double t = double(s) / samplesPerSegment;
            samples.push_back({catmullRom(p0, p1, p2, p3, t),
                               cosineBlend(points[i].width, points[i + 1].width, t)});
        }
    }
    samples.push_back(points.back());
    for (size_t i = 0; i + 1 < samples.size(); ++i) {
        const QPointF a = samples[i].at, b = samples[i + 1].at;
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length < 1e-6)
            continue;
        const QPointF normal(-d.y() / length, d.x() / length);
        const double ha = samples[i].width / 2, hb = samples[i + 1].width / 2;
        addQuad(path, a + normal * ha, b + normal * hb, b - normal * hb, a - normal * ha);
    }
    for (const auto& s : samples)
        addDisc(path, s.at, s.width / 2);
    return path;
}

QPainterPath trebleClef(const QRectF& box) {
    // Designed in staff spaces: u to the right, v upwards from the G line.
    struct Key {
        double u, v, width;
    };
    const Key stroke[] = {// the curl around the G line, widening outwards
                          {1.70, -0.15, 1.1},
                          {1.98, 0.28, 1.4},
                          {1.50, 0.80, 1.9},
                          {0.75, 0.78, 2.4},
                          {0.12, 0.15, 3.1},
                          {0.35, -0.72, 2.5},
                          {1.25, -1.08, 1.5},
                          {2.25, -0.75, 3.3},
                          {2.62, 0.00, 4.1},
                          {2.42, 0.70, 3.8},
                          // rising across the stem to the top loop
                          {1.95, 1.30, 3.5},
                          {1.45, 1.85, 3.1},
                          {1.00, 2.45, 2.6},
                          {0.85, 3.05, 2.1},
                          {1.05, 3.60, 1.6},
                          {1.50, 3.95, 1.3},
                          // over the top and down the stem
                          {1.90, 3.75, 1.4},
                          {1.95, 3.25, 1.7},
                          {1.78, 2.60, 1.9},
                          {1.62, 1.80, 2.0},
                          {1.52, 0.80, 2.0},
                          {1.45, -0.40, 2.0},
                          {1.38, -1.60, 2.0},
                          // the hook to the ball
                          {1.30, -2.15, 1.8},
                          {1.05, -2.45, 1.5},
                          {0.65, -2.40, 1.4}};
    constexpr double Space = 12.0;
    constexpr double Across = 10.4; // a little narrower than high: the box is slim
    std::vector<PenPoint> points;
    for (const auto& k : stroke)
        points.push_back({QPointF(k.u * Across, -k.v * Space), k.width});
    QPainterPath clef = penStroke(points, 20);
    clef.addEllipse(QPointF(0.55 * Across, 2.0 * Space), 0.42 * Space, 0.40 * Space);
    // Fit the drawing exactly into the box.
    const QRectF ink = clef.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    fit.scale(box.width() / ink.width(), box.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    return fit.map(clef);
}

QPainterPath bassClef(double left, double fLineCentre, double space) {
    // Designed in staff spaces: u to the right of the ball's left edge, v
    // upwards from the F line. The stroke leaves the ball thinly, swells
    // where it turns down right of the staff's upper spaces and thins again
    // into a tail ending near the second line.
    struct Key {
        double u, v, width;
    };
    const Key stroke[] = {{0.34, 0.30, 0.08},  {0.55, 0.72, 0.11},  {0.98, 1.00, 0.15},
                          {1.52, 0.98, 0.24},  {1.98, 0.66, 0.34},  {2.18, 0.12, 0.40},
                          {2.10, -0.52, 0.38}, {1.80, -1.14, 0.31}, {1.32, -1.70, 0.22},
                          {0.74, -2.16, 0.14}, {0.12, -2.52, 0.07}};
    constexpr double Across = 0.92; // the glyph is a little narrower than high
    std::vector<PenPoint> points;
    for (const auto& k : stroke)
        points.push_back(
            {QPointF(left + k.u * Across * space, fLineCentre - k.v * space), k.width * space});
    QPainterPath clef = penStroke(points, 20);
    // The ball hangs a little below the line, its top where the stroke
    // begins.
    clef.addEllipse(QPointF(left + 0.36 * space, fLineCentre + 0.04 * space), 0.36 * space,
                    0.37 * space);
    for (const double v : {0.5, -0.5})
        clef.addEllipse(QPointF(left + 2.62 * Across * space, fLineCentre - v * space),
                        0.14 * space, 0.14 * space);
    return clef;
}

QPainterPath wholeNoteHead(const QRectF& box) {
    QPainterPath head;
    head.addEllipse(box);
    // The counter leans, so the head is heavy at its upper left and lower right.
    QPainterPath counter;
    const QPointF centre = box.center();
    counter.addEllipse(QPointF(0, 0), box.width() * 0.16, box.height() * 0.40);
    QTransform turn;
    turn.translate(centre.x(), centre.y());
    turn.rotate(-40);
    return head.subtracted(turn.map(counter));
}

QPainterPath sharpSign() {
    QPainterPath sign;
    sign.setFillRule(Qt::WindingFill);
    // Two thin upright stems, the right one standing a little higher.
    sign.addRect(QRectF(3.6, 2.6, 1.4, 27.0));
    sign.addRect(QRectF(9.0, 0.4, 1.4, 27.0));
    // Two heavy beams rising to the right.
    const double rise = 3.0;
    for (double middle : {10.2, 19.8}) {
        QPolygonF beam;
        const double half = 1.75;
        beam << QPointF(0.8, middle + rise / 2 - half) << QPointF(13.2, middle - rise / 2 - half)
             << QPointF(13.2, middle - rise / 2 + half) << QPointF(0.8, middle + rise / 2 + half);
        sign.addPolygon(beam);
        sign.closeSubpath();
    }
    return sign;
}

QPainterPath flatSign() {
    QPainterPath sign;
    sign.setFillRule(Qt::WindingFill);
    sign.addRect(QRectF(2.2, 1.0, 1.5, 26.7)); // clear of row 0, where the frame runs
    sign.addPath(penStroke({{{3.0, 17.6}, 1.1},
                            {{5.6, 14.9}, 1.3},
                            {{8.8, 14.3}, 1.9},
                            {{11.2, 16.4}, 2.7},
                            {{10.6, 20.4}, 2.9},
                            {{7.6, 24.0}, 2.3},
                            {{3.2, 27.2}, 1.3}},
                           20));
    return sign;
}

QPainterPath doubleSharpSign() {
    QPainterPath sign;
    sign.setFillRule(Qt::WindingFill);
    // A thin cross whose four arms end in square heads.
    sign.addPath(penStroke({{{1.8, 1.8}, 1.1}, {{8.2, 8.2}, 1.1}}));
    sign.addPath(penStroke({{{8.2, 1.8}, 1.1}, {{1.8, 8.2}, 1.1}}));
    for (QPointF corner :
         {QPointF(0.2, 0.2), QPointF(6.4, 0.2), QPointF(0.2, 6.4), QPointF(6.4, 6.4)})
        sign.addRoundedRect(QRectF(corner, QSizeF(3.4, 3.4)), 0.6, 0.6);
    return sign;
}

} // namespace kelvaro::art
