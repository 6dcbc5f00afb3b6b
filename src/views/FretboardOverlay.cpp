#include "views/FretboardOverlay.h"

#include "model/DesignSize.h"
#include "views/FretFigures.h"
#include "views/HeatmapPalette.h"
#include "views/NeckPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
// A clear second colour for positions to look at: far from the heatmap's
// blue-to-yellow, from the wood of either board and from the red ball.
const QColor HighlightColour(39, 224, 255);
// The key cursor: apart from the hover mark's white, the highlight's cyan,
// the red ball, the heatmap's blue-to-yellow and the wood.
const QColor KeyCursorColour(255, 80, 220);
// The frets marked on a guitar neck; the twelfth and twenty-fourth twice.
constexpr int MarkedFrets[] = {3, 5, 7, 9, 12, 15, 17, 19, 21, 24};

bool marked(int fret) {
    return std::find(std::begin(MarkedFrets), std::end(MarkedFrets), fret) != std::end(MarkedFrets);
}
bool doubleMarked(int fret) {
    return fret == 12 || fret == 24;
}

// The widest a heatmap cell is drawn, in design pixels.
constexpr double TagWidth = 30;

// Where the legend sits in the 800 x 500 design: below the neck, on the
// side away from the Start button and the caption that reads outwards from
// it, where nothing else is shown while no drill runs.
constexpr QSizeF LegendSize(372, 62);
constexpr double LegendTop = 430;
constexpr double LegendSideGap = 24; // clear of the resize grip

// The figures compiled in where they are held, the font otherwise: the
// first frame then loads no font at all.
QPainterPath numberOutline(const QRectF& r, const QFont& font, const QString& text) {
    const FretFigures& figures = FretFigures::compiledIn();
    if (figures.has(font.pixelSize(), font.bold()))
        return figures.centredOn(r.center(), text, font.pixelSize(), font.bold());
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.tightBoundingRect(text);
    const QPointF origin(r.center().x() - metrics.horizontalAdvance(text) / 2,
                         r.center().y() - box.center().y());
    QPainterPath glyphs;
    glyphs.addText(origin, font, text);
    return glyphs;
}

double numberWidth(const QFont& font, const QString& text) {
    const FretFigures& figures = FretFigures::compiledIn();
    if (figures.has(font.pixelSize(), font.bold()))
        return figures.advance(text, font.pixelSize(), font.bold());
    return QFontMetricsF(font).horizontalAdvance(text);
}

// The numbers stand on the window's black, on a body's pale wood or its
// dark rim alike: a dark halo round each glyph gives the light figure a
// ground of its own wherever it falls.
FretboardOverlay::FretMark haloedNumber(const QRectF& r, const QFont& font, const QString& text,
                                        const QColor& colour) {
    FretboardOverlay::FretMark mark;
    mark.glyphs = numberOutline(r, font, text);
    mark.halo = std::max(2.0, font.pixelSize() * 0.3);
    mark.colour = colour;
    const double reach = mark.halo / 2 + 1; // the round pen's half and its smoothed edge
    mark.bounds = mark.glyphs.boundingRect().adjusted(-reach, -reach, reach, reach);
    return mark;
}
} // namespace

double FretboardOverlay::scale() const {
    if (m_geometry.width() <= 0 || m_geometry.height() <= 0)
        return 1.0;
    return std::min(m_geometry.width() / double(DesignSize::Width),
                    m_geometry.height() / double(DesignSize::Height));
}

QRectF FretboardOverlay::cell(Position position) const {
    if (!m_geometry.has(position))
        return {};
    const FretRect r = m_geometry.rect(position);
    if (r == FretRect{})
        return {};
    return QRectF(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
}

QRect FretboardOverlay::hoverRect(Position position) const {
    const QRectF c = cell(position);
    if (c.isEmpty())
        return {};
    const double margin = std::ceil(scale()) + 1;
    return c.adjusted(-margin, -margin, margin, margin).toAlignedRect();
}

namespace {
// The cursor's band in whole pixels, so that its edges fall on device
// pixels at 1x and 2x alike.
int keyCursorBand(double scale) {
    return std::max(2, static_cast<int>(std::lround(2 * scale)));
}
} // namespace

QRect FretboardOverlay::keyCursorRect(Position position) const {
    const QRectF c = cell(position);
    if (c.isEmpty())
        return {};
    const int band = keyCursorBand(scale()) + 1; // and the dark edge
    return c.toRect().adjusted(-band, -band, band, band);
}

void FretboardOverlay::paintKeyCursor(QPainter& p, Position position) const {
    const QRectF c = cell(position);
    if (c.isEmpty())
        return;
    const int band = keyCursorBand(scale());
    const QRect inner = c.toRect();
    const QRect outer = inner.adjusted(-band, -band, band, band);
    const auto frame = [&p](const QRect& out, const QRect& in, const QColor& colour) {
        p.fillRect(QRect(out.left(), out.top(), out.width(), in.top() - out.top()), colour);
        p.fillRect(QRect(out.left(), in.bottom() + 1, out.width(), out.bottom() - in.bottom()),
                   colour);
        p.fillRect(QRect(out.left(), in.top(), in.left() - out.left(), in.height()), colour);
        p.fillRect(QRect(in.right() + 1, in.top(), out.right() - in.right(), in.height()), colour);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The dark edges keep the band apart from pale maple and from the strings.
    frame(outer.adjusted(-1, -1, 1, 1), outer, QColor(0, 0, 0, 200));
    frame(outer, inner, KeyCursorColour);
    frame(inner, inner.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 140));
    p.restore();
}

QRect FretboardOverlay::legendRect() const {
    const double sx = m_geometry.width() / double(DesignSize::Width);
    const double sy = m_geometry.height() / double(DesignSize::Height);
    const double s = scale();
    // Kept at the design's proportions, anchored where the design puts it.
    const double left = m_geometry.leftHanded()
                            ? LegendSideGap * sx
                            : (DesignSize::Width - LegendSideGap) * sx - LegendSize.width() * s;
    return QRectF(left, LegendTop * sy, LegendSize.width() * s, LegendSize.height() * s)
        .toAlignedRect();
}

// Centred on the cell, at least as wide as a figure needs and kept inside
// the widget, so an open string's figure is never cut by the window's edge.
QRectF FretboardOverlay::tagRect(Position position) const {
    const QRectF c = cell(position);
    if (c.isEmpty())
        return {};
    const double s = scale();
    const double width = std::min(std::max(c.width(), NarrowestTag * s), TagWidth * s);
    const double left = std::clamp(c.center().x() - width / 2, 1.0,
                                   std::max(1.0, m_geometry.width() - 1.0 - width));
    return QRectF(left, c.top(), width, c.height());
}

QString FretboardOverlay::figureText(Heatmap::Measure measure, double value) {
    if (measure == Heatmap::Measure::Accuracy)
        return QString::number(std::lround(std::clamp(value, 0.0, 1.0) * 100));
    return QString::number(value / 1000.0, 'f', 1);
}

void FretboardOverlay::paintHeatmap(QPainter& p, const Heatmap& heatmap, const QRect& dirty) const {
    const double s = scale();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    font.setBold(true);
    for (const Position position : m_geometry.positions()) {
        const std::optional<double> value = heatmap.value(position);
        const QRectF c = cell(position);
        if (!value || c.isEmpty() || !tagRect(position).intersects(dirty))
            continue;
        const QColor fill = HeatmapPalette::colourAt(Heatmap::levelOf(heatmap.measure(), *value));
        // A tag in the middle of a wide cell leaves the strings and frets
        // in view, so the board still reads as a board.
        const QRectF tag = tagRect(position);
        const QRectF inner = tag.adjusted(0.5, 0.5, -0.5, -0.5);
        // The dark edge keeps a pale tag apart from pale maple.
        p.setPen(QPen(QColor(0, 0, 0, 210), 1.0));
        p.setBrush(fill);
        p.drawRoundedRect(inner, 2.5 * s, 2.5 * s);
        // The figure fills the cell's height, smaller where the cell is narrow.
        const QString text = figureText(heatmap.measure(), *value);
        double size = std::max(5.0, c.height() * 0.78);
        font.setPixelSize(int(size));
        const double width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > tag.width() - 2) {
            size = std::max(5.0, size * (tag.width() - 2) / width);
            font.setPixelSize(int(size));
        }
        p.setFont(font);
        p.setPen(HeatmapPalette::textColourOn(fill));
        p.drawText(tag, Qt::AlignCenter, text);
    }
    p.restore();
}

void FretboardOverlay::paintLegend(QPainter& p, Heatmap::Measure measure,
                                   const QString& title) const {
    const QRectF box = legendRect();
    const double s = box.width() / LegendSize.width();
    const auto at = [&](double x, double y, double w, double h) {
        return QRectF(box.left() + x * s, box.top() + y * s, w * s, h * s);
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1.0));
    p.setBrush(QColor(16, 16, 18, 225));
    p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6 * s, 6 * s);

    QFont font = p.font();
    font.setPixelSize(std::max(7, int(11 * s)));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(at(10, 5, 352, 15), Qt::AlignLeft | Qt::AlignVCenter, title);

    const bool accuracy = measure == Heatmap::Measure::Accuracy;
    font.setBold(false);
    font.setPixelSize(std::max(7, int(10 * s)));
    p.setFont(font);
    const QColor soft(220, 220, 220);
    p.setPen(soft);
    p.drawText(at(10, 24, 40, 14), Qt::AlignLeft | Qt::AlignVCenter,
               accuracy ? QStringLiteral("0 %") : QStringLiteral("≥ 6 s"));
    const QRectF bar = at(52, 25, 170, 12);
    QLinearGradient ramp(bar.topLeft(), bar.topRight());
    for (int i = 0; i <= 10; ++i)
        ramp.setColorAt(i / 10.0, HeatmapPalette::colourAt(i / 10.0));
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.0));
    p.setBrush(ramp);
    p.drawRoundedRect(bar, 2 * s, 2 * s);
    p.setPen(soft);
    p.drawText(at(228, 24, 44, 14), Qt::AlignLeft | Qt::AlignVCenter,
               accuracy ? QStringLiteral("100 %") : QStringLiteral("≤ 1 s"));

    // The board shows through where nothing was asked.
    const QRectF unseen = at(276, 25, 16, 12);
    p.setPen(QPen(soft, 1.0, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(unseen, 2 * s, 2 * s);
    p.setPen(soft);
    p.drawText(at(296, 24, 70, 14), Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("FretboardOverlay", "not asked"));

    p.setPen(QColor(170, 170, 170));
    p.drawText(at(10, 42, 352, 14), Qt::AlignLeft | Qt::AlignVCenter,
               accuracy ? QCoreApplication::translate("FretboardOverlay",
                                                      "Each position shows its per cent right.")
                        : QCoreApplication::translate(
                              "FretboardOverlay",
                              "Each position shows its recent median answer time in seconds."));
    p.restore();
}

void FretboardOverlay::paintHighlights(QPainter& p, const std::vector<Position>& positions) const {
    const double s = scale();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (const Position position : positions) {
        const QRectF c = cell(position);
        if (c.isEmpty())
            continue;
        // Whole inside the widget: at the window's edge (an open string)
        // the ring is narrower on that side rather than cut.
        const double reach = 3 * s + 1; // half the glow's pen, and its smoothed edge
        const QRectF ring = c.adjusted(-2.5 * s, -2.5 * s, 2.5 * s, 2.5 * s)
                                .intersected(QRectF(0, 0, m_geometry.width(), m_geometry.height())
                                                 .adjusted(reach, reach, -reach, -reach));
        const double radius = std::min(ring.height(), ring.width()) / 2;
        QColor glow = HighlightColour;
        glow.setAlpha(90);
        p.setPen(QPen(glow, 6 * s));
        p.drawRoundedRect(ring, radius, radius);
        p.setPen(QPen(QColor(0, 0, 0, 190), 3.5 * s));
        p.drawRoundedRect(ring, radius, radius);
        p.setPen(QPen(HighlightColour, 2 * s));
        p.drawRoundedRect(ring, radius, radius);
    }
    p.restore();
}

void FretboardOverlay::paintHover(QPainter& p, Position position) const {
    const QRectF c = cell(position);
    if (c.isEmpty())
        return;
    const double s = scale();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.5 * s));
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawRoundedRect(c, 3 * s, 3 * s);
    p.restore();
}

void FretboardOverlay::paintCapo(QPainter& p) const {
    const FretRect bar = m_geometry.capoRect();
    if (bar == FretRect{})
        return;
    NeckPainter::paintCapo(
        p, QRectF(bar.left, bar.top, bar.right - bar.left + 1, bar.bottom - bar.top + 1),
        m_geometry.leftHanded());
}

std::vector<FretboardOverlay::FretMark> FretboardOverlay::fretMarks(bool inlays,
                                                                    const QFont& base) const {
    std::vector<FretMark> marks;
    const double s = scale();
    const int lastFret = m_geometry.lastFret();
    if (inlays) {
        for (int fret = 1; fret <= lastFret; ++fret) {
            // Below a capo the frets have no cells to place a dot between.
            if (!marked(fret) || cell({1, fret}).isEmpty())
                continue;
            const auto between = [&](int upper) {
                return (cell({upper, fret}).center() + cell({upper + 1, fret}).center()) / 2;
            };
            const double r = 3.2 * s;
            for (const QPointF centre : doubleMarked(fret)
                                            ? std::vector<QPointF>{between(2), between(4)}
                                            : std::vector<QPointF>{between(3)}) {
                FretMark dot;
                dot.centre = centre;
                dot.radius = r;
                const double reach = r + 1.4; // the pen's half and the smoothed edge
                dot.bounds = QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
                marks.push_back(dot);
            }
        }
    }
    QFont font = base;
    font.setPixelSize(std::max(7, int(10 * s)));
    for (int fret = 1; fret <= lastFret; ++fret) {
        const QRectF c = cell({m_geometry.strings(), fret});
        if (c.isEmpty())
            continue;
        const QRectF label(c.left() - 4 * s, c.bottom() + 6 * s, c.width() + 8 * s, 12 * s);
        font.setBold(marked(fret));
        // Up the neck the frets close in: a number keeps inside its cell
        // and the gaps beside it, so neighbours never run together.
        font.setPixelSize(std::max(7, int(10 * s)));
        const double wide = numberWidth(font, QString::number(fret));
        const double room = c.width() - 2 * s; // a clear gap to the next number
        if (wide > room) {
            const int fitting = int(10 * s * room / wide);
            // Too close for a legible number: the inlaid frets keep theirs
            // and their neighbours go without, as on a real neck's side dots.
            if (fitting < 7 && !marked(fret))
                continue;
            font.setPixelSize(std::max(6, fitting));
        }
        marks.push_back(haloedNumber(label, font, QString::number(fret),
                                     marked(fret) ? QColor(245, 245, 245) : QColor(200, 200, 200)));
    }
    return marks;
}

void FretboardOverlay::paintFretMark(QPainter& p, const FretMark& mark) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (mark.glyphs.isEmpty()) {
        const double r = mark.radius;
        QRadialGradient pearl(mark.centre - QPointF(r / 3, r / 3), r * 1.4);
        pearl.setColorAt(0, QColor(250, 246, 236));
        pearl.setColorAt(1, QColor(176, 168, 150));
        p.setPen(QPen(QColor(0, 0, 0, 120), 0.8));
        p.setBrush(pearl);
        p.drawEllipse(mark.centre, r, r);
    } else {
        p.strokePath(mark.glyphs, QPen(QColor(0, 0, 0, 235), mark.halo, Qt::SolidLine, Qt::RoundCap,
                                       Qt::RoundJoin));
        p.fillPath(mark.glyphs, mark.colour);
    }
    p.restore();
}

} // namespace kelvaro
