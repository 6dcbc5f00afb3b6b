// The two fretboard pictures (2000 x 1250), drawn from the same layout as
// their hit-rectangle tables, plus the marker ball and the skin button's
// guitars (GuitarIconArt.cpp).
#include "ArtSet.h"
#include "ElectricBody.h"
#include "FretboardLayout.h"
#include "GuitarIconArt.h"
#include "WoodTexture.h"
#include "model/FretboardPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace kelvaro::art {
namespace {

// The layout measures in design pixels, so its values are multiplied by P on the way to the
// painter: x = 800 becomes 2000. Bare offsets added after that are already picture pixels.
constexpr double P = FretboardLayout::PictureScale;
constexpr int Width = FretboardPicture::Width;
constexpr int Height = FretboardPicture::Height;

// What tells one fretboard from the other. addFretboardArt fills it by position, so a field moved
// or inserted here shifts the colours in both of its initialisers.
struct Look {
    WoodStyle board;
    QColor boardEdge;
    QColor wireEdge, wireFace;
    QColor nut;
    QColor plain, plainDark, wound, woundDark;
};

// The fingerboard outline in picture pixels, from the nut to its end.
QPainterPath boardPath(const FretboardLayout& l, double fromX) {
    QPainterPath path;
    const double end = l.boardEnd();
    path.moveTo(fromX * P, l.boardTop(fromX) * P);
    path.lineTo(end * P, l.boardTop(end) * P);
    path.lineTo(end * P, l.boardBottom(end) * P);
    path.lineTo(fromX * P, l.boardBottom(fromX) * P);
    path.closeSubpath();
    return path;
}

void paintBoard(QPainter& p, const FretboardLayout& l, const Look& look) {
    // The neck's shadow on the body and its rounded edges.
    const QPainterPath board = boardPath(l, 0);
    p.save();
    p.translate(6, 14);
    // The pens, 30 pixels wide down to 6, are centred on the outline, so the passes reach 15 down
    // to 3 pixels beyond it and overlap into a soft rim. restore() must undo the offset before the
    // wood is painted.
    for (int i = 5; i >= 1; --i) {
        p.setPen(QPen(QColor(0, 0, 0, 40), i * 6.0));
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawPath(board);
    }
    p.restore();
    paintWood(p, board, look.board);
    // Light falls from above: the board is lighter along its upper half.
    const double top = l.boardTop(400) * P, bottom = l.boardBottom(400) * P;
    // One vertical gradient serves the whole board, its ends taken at mid-picture: 755.5 to about
    // 1015.8 for the classical one. Where the fanning board reaches past them, the end colours
    // carry on.
    QLinearGradient shade(0, top, 0, bottom);
    shade.setColorAt(0.0, QColor(0, 0, 0, 120));
    shade.setColorAt(0.06, QColor(255, 255, 255, 10));
    shade.setColorAt(0.35, QColor(255, 255, 255, 28));
    shade.setColorAt(0.8, QColor(0, 0, 0, 30));
    shade.setColorAt(1.0, QColor(0, 0, 0, 140));
    p.fillPath(board, shade);
    p.setPen(QPen(look.boardEdge, 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(board);
}

void paintWires(QPainter& p, const FretboardLayout& l, const Look& look) {
    const double w = l.wireWidth() * P;
    for (int n = 1; n <= l.lastFret(); ++n) {
        const double x = l.wireCentre(n) * P;
        // Each wire takes the board's height at its own centre, so the wires lengthen with the
        // fan, and it stops one pixel inside the board's edges.
        const double top = l.boardTop(l.wireCentre(n)) * P + 1,
                     bottom = l.boardBottom(l.wireCentre(n)) * P - 1;
        // Shadow towards the body, then the crowned wire.
        p.fillRect(QRectF(x + w / 2, top + 2, 5, bottom - top), QColor(0, 0, 0, 70));
        QLinearGradient crown(x - w / 2, 0, x + w / 2, 0);
        crown.setColorAt(0.0, look.wireEdge);
        crown.setColorAt(0.35, look.wireFace);
        crown.setColorAt(0.5, Qt::white);
        crown.setColorAt(0.7, look.wireFace);
        crown.setColorAt(1.0, look.wireEdge.darker(130));
        p.setPen(Qt::NoPen);
        p.setBrush(crown);
        p.drawRoundedRect(QRectF(x - w / 2, top, w, bottom - top), w / 2, w / 2);
    }
}

void paintNut(QPainter& p, const FretboardLayout& l, const Look& look) {
    const double left = l.nutLeft() * P, right = l.nutRight() * P;
    const double top = l.boardTop(l.nutLeft()) * P - 4, bottom = l.boardBottom(l.nutLeft()) * P + 4;
    p.fillRect(QRectF(right, top + 4, 6, bottom - top), QColor(0, 0, 0, 90));
    QLinearGradient face(left, 0, right, 0);
    face.setColorAt(0.0, look.nut.darker(125));
    face.setColorAt(0.4, look.nut.lighter(106));
    face.setColorAt(1.0, look.nut.darker(112));
    p.setPen(QPen(look.nut.darker(160), 1.0));
    p.setBrush(face);
    p.drawRoundedRect(QRectF(left, top, right - left, bottom - top), 3, 3);
}

void paintDot(QPainter& p, QPointF centre, double radius) {
    // The light spot sits a third of the radius up and to the left. For a 10 pixel dot the
    // gradient ends 13 pixels from that spot, so the far rim keeps the dark end colour.
    QRadialGradient dot(centre + QPointF(-radius / 3, -radius / 3), radius * 1.3);
    dot.setColorAt(0.0, QColor(70, 62, 58));
    dot.setColorAt(1.0, QColor(12, 10, 10));
    p.setPen(QPen(QColor(0, 0, 0, 120), 1.5));
    p.setBrush(dot);
    p.drawEllipse(centre, radius, radius);
}

// Each dot lies midway between the wires on either side of its fret. The twelfth fret gets two,
// between strings 2 and 3 and between 4 and 5. x stays in design pixels, as stringY expects, until
// the points are built.
void paintDots(QPainter& p, const FretboardLayout& l) {
    for (int fret : {3, 5, 7, 9, 12, 15, 17, 19, 21}) {
        if (fret > l.lastFret())
            continue;
        const double x = (l.wireCentre(fret - 1) + l.wireCentre(fret)) / 2;
        const double r = 4.0 * P;
        if (fret == 12) {
            paintDot(p, {x * P, (l.stringY(2, x) + l.stringY(3, x)) / 2 * P}, r);
            paintDot(p, {x * P, (l.stringY(4, x) + l.stringY(5, x)) / 2 * P}, r);
        } else {
            paintDot(p, {x * P, (l.stringY(3, x) + l.stringY(4, x)) / 2 * P}, r);
        }
    }
}

void paintStrings(QPainter& p, const FretboardLayout& l, const Look& look) {
    for (int s = 1; s <= 6; ++s) {
        const auto& line = l.string(s);
        const QPointF a(0, l.stringY(s, 0) * P), b(Width, l.stringY(s, 800) * P);
        const double g = line.gauge * P;
        // Soft shadow on the wood below.
        for (int i = 3; i >= 1; --i) {
            p.setPen(QPen(QColor(0, 0, 0, 34), g + i * 3.0, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(a + QPointF(4, 9), b + QPointF(4, 9));
        }
        const QColor body = line.wound ? look.wound : look.plain;
        const QColor dark = line.wound ? look.woundDark : look.plainDark;
        p.setPen(QPen(dark, g, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
        // The lighter strip is 62% of the thickness and raised by a tenth of it. That leaves about
        // 9% of dark edge above and 29% below, so the string looks round and lit from above.
        p.setPen(QPen(body, g * 0.62, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a + QPointF(0, -g * 0.1), b + QPointF(0, -g * 0.1));
        if (line.wound) {
            // The winding: fine slanted grooves along the string.
            p.setPen(QPen(QColor(dark.red(), dark.green(), dark.blue(), 150), 0.9));
            const double slope = (b.y() - a.y()) / Width;
            // The grooves follow the string's slope and stop 0.4 pixels short of its edges. They
            // are drawn before the gleam, which then runs across them unbroken.
            for (double x = 0; x < Width; x += 2.4) {
                const double y = a.y() + slope * x;
                p.drawLine(QPointF(x - g * 0.25, y - g / 2 + 0.4),
                           QPointF(x + g * 0.25, y + g / 2 - 0.4));
            }
        }
        // qMax keeps the gleam at least one pixel wide. Of the present gauges only the classical
        // sixth string, 2.35 * 2.5 = 5.875 pixels thick, gets more: about 1.06.
        p.setPen(QPen(QColor(255, 255, 255, line.wound ? 150 : 210), qMax(1.0, g * 0.18)));
        p.drawLine(a + QPointF(0, -g * 0.22), b + QPointF(0, -g * 0.22));
    }
}

// The upper part of the picture fades into black, where the other views lie.
void paintDarkness(QPainter& p, const FretboardLayout& l) {
    // In both layouts the first string rises towards the body, so the board's top edge is highest
    // at x = 800. Ending the fade 20 pixels above that point keeps it off the fingerboard along
    // its whole length.
    const double neckTop = l.boardTop(800) * P;
    QLinearGradient fade(0, 0, 0, neckTop - 20);
    fade.setColorAt(0.0, QColor(0, 0, 0, 255));
    fade.setColorAt(0.55, QColor(0, 0, 0, 235));
    fade.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 0, Width, neckTop - 20), fade);
    QLinearGradient low(0, l.boardBottom(800) * P + 40, 0, Height);
    low.setColorAt(0.0, QColor(0, 0, 0, 0));
    low.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(QRectF(0, l.boardBottom(800) * P + 40, Width, Height), low);
}

// The classical body: a spruce top from the twelfth fret, the rosette
// around the sound hole just past the end of the fingerboard.
void paintClassicalBody(QPainter& p, const FretboardLayout& l) {
    const double join = l.bodyJoin() * P;
    const double cy = (l.stringY(3, 800) + l.stringY(4, 800)) / 2 * P;
    QPainterPath top;
    // The ellipse starts 10 pixels left of the join, 980 - 990, and its right side runs beyond the
    // picture. The board is painted later and covers what lies beneath it.
    top.addEllipse(QPointF(join + 980, cy), 990, 900);
    paintWood(p, top, {QColor(222, 182, 118), QColor(176, 128, 66), 420, 1.2, 0.55, 7});
    QRadialGradient tone(QPointF(join + 700, cy), 1100);
    tone.setColorAt(0.0, QColor(255, 220, 160, 30));
    tone.setColorAt(1.0, QColor(90, 40, 0, 120));
    p.fillPath(top, tone);
    // Binding and purfling along the edge.
    p.setBrush(Qt::NoBrush);
    // The 18 pixel pen is centred on the ellipse and covers radii 981 to 999 across, so the pale
    // line at 978 and the dark one at 973 fall just inside the binding.
    p.setPen(QPen(QColor(70, 34, 14), 18));
    p.drawEllipse(QPointF(join + 980, cy), 990, 900);
    p.setPen(QPen(QColor(236, 214, 170), 3));
    p.drawEllipse(QPointF(join + 980, cy), 978, 888);
    p.setPen(QPen(QColor(40, 20, 10), 2));
    p.drawEllipse(QPointF(join + 980, cy), 973, 883);
    // Rosette: rings of mosaic around a dark sound hole.
    const QPointF hole(l.boardEnd() * P + 250, cy);
    // Pairs of radius and kind: 0 pale, 1 dark, 2 mosaic. They run from the outside in because
    // each plain entry is a filled disc: dark 292 over pale 300 leaves a pale ring 8 pixels wide.
    // The mosaic's radii, 250 and 284, are written out in its tiles and do not follow its entry
    // here.
    const double rings[][2] = {{300, 0}, {292, 1}, {284, 0}, {250, 2},
                               {244, 0}, {236, 1}, {228, 0}};
    for (const auto& ring : rings) {
        const double r = ring[0];
        if (ring[1] == 2) {
            // The mosaic band: small tiles in two woods.
            for (int i = 0; i < 360; ++i) {
                // One tile per degree. 0.0175 radians is slightly more than a degree, so
                // neighbours overlap by a hair and show no gap. 360 divides by 3, so the colours
                // keep their order where the circle closes.
                const double a0 = i * M_PI / 180;
                p.setPen(Qt::NoPen);
                p.setBrush(i % 3 == 0   ? QColor(150, 40, 20)
                           : i % 3 == 1 ? QColor(40, 90, 50)
                                        : QColor(230, 205, 150));
                QPainterPath tile;
                tile.moveTo(hole + QPointF(qCos(a0) * 284, qSin(a0) * 284));
                tile.lineTo(hole + QPointF(qCos(a0 + 0.0175) * 284, qSin(a0 + 0.0175) * 284));
                tile.lineTo(hole + QPointF(qCos(a0 + 0.0175) * 250, qSin(a0 + 0.0175) * 250));
                tile.lineTo(hole + QPointF(qCos(a0) * 250, qSin(a0) * 250));
                p.drawPath(tile);
            }
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(ring[1] == 1 ? QColor(30, 16, 10) : QColor(238, 220, 180));
        p.drawEllipse(hole, r, r);
    }
    p.setBrush(QColor(8, 5, 3));
    p.drawEllipse(hole, 222, 222);
}

// The calls run from back to front: the board covers part of the body, wires and strings go over
// the dots, and the darkness is laid over all of it. Moving a call changes what covers what.
QImage fretboardPicture(const FretboardLayout& l, const Look& look) {
    const bool electric = l.skin() == electricSkin();
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (electric)
        ElectricBody(l).paint(p);
    else
        paintClassicalBody(p, l);
    paintBoard(p, l, look);
    if (electric)
        paintDots(p, l);
    paintWires(p, l, look);
    paintNut(p, l, look);
    paintStrings(p, l, look);
    paintDarkness(p, l);
    return image;
}

// The window's usual size, shown straight from the program's file: no
// decoding at start-up, and the pages it reads are shared with the file.
QByteArray designPixels(const QImage& picture) {
    // The bytes carry no header, so a reader must already know the size and the RGB888 order. Rows
    // are copied one at a time because a QImage may pad its lines.
    const QImage small = picture
                             .scaled(FretboardPicture::DesignWidth, FretboardPicture::DesignHeight,
                                     Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    pixels.reserve(qsizetype(FretboardPicture::DesignBytesPerLine) * small.height());
    for (int y = 0; y < small.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(small.constScanLine(y)),
                      FretboardPicture::DesignBytesPerLine);
    return pixels;
}

} // namespace

void addFretboardArt(ArtSet& set) {
    const Look rosewood{{QColor(58, 34, 22), QColor(24, 12, 8), 140, 2.5, 0.7, 3},
                        QColor(30, 16, 10),
                        QColor(110, 110, 116),
                        QColor(214, 214, 220),
                        QColor(240, 232, 212),
                        QColor(242, 238, 226),
                        QColor(168, 160, 140),
                        QColor(212, 212, 216),
                        QColor(112, 112, 118)};
    const Look maple{{QColor(232, 190, 128), QColor(190, 136, 70), 160, 3.5, 0.45, 5},
                     QColor(150, 100, 50),
                     QColor(120, 120, 126),
                     QColor(220, 220, 226),
                     QColor(238, 230, 205),
                     QColor(228, 228, 232),
                     QColor(120, 120, 126),
                     QColor(196, 190, 178),
                     QColor(96, 90, 80)};
    for (const FretboardLayout* layout :
         {&FretboardLayout::classical(), &FretboardLayout::electric()}) {
        const Look& look = layout->skin() == electricSkin() ? maple : rosewood;
        const QImage picture = fretboardPicture(*layout, look);
        set.add(skinArtName(layout->skin(), "fretboard/", ".jpg"), picture, 90);
        // The raw copy is made from the painted picture and not from the JPEG, so it holds no
        // compression marks.
        set.addData(skinArtName(layout->skin(), "fretboard/", "-design.rgb"),
                    designPixels(picture));
    }
    addGuitarIconArt(set);
}

} // namespace kelvaro::art
