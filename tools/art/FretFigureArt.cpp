#include "ArtSet.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QStringList>

namespace kelvaro::art {
namespace {

// The outlines are taken at a large size and scaled down by the program:
// the font's outlines are unhinted, so a figure at any size is the same
// outline scaled. Only the advances and the ink's height are hinted per
// size, and those are listed size by size.
constexpr int OutlineSize = 1000;
constexpr int SmallestSize = 6;
constexpr int LargestSize = 64;

QString number(qreal value, int decimals = 4) {
    return QString::number(value, 'f', decimals);
}

QString outline(const QPainterPath& path) {
    QStringList ops;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            ops << QStringLiteral("M");
            break;
        case QPainterPath::LineToElement:
            ops << QStringLiteral("L");
            break;
        case QPainterPath::CurveToElement:
            ops << QStringLiteral("C");
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
        // A hundredth of a unit at this size is a few millionths of a pixel
        // at the size drawn.
        ops << number(e.x, 2) << number(e.y, 2);
    }
    return ops.join(u' ');
}

} // namespace

// The index the program reads (views/FretFigures), fields apart by tabs:
//   figure   WEIGHT FILL-RULE OUTLINE-SIZE DIGIT OUTLINE
//   size     WEIGHT PIXEL-SIZE ADVANCES TOPS BOTTOMS   (per digit 0 to 9)
// The font is the one the fretboard's widget is given, the platform's
// default sans serif, so the figures are those it would draw.
void addFretFigureArt(ArtSet& set) {
    QString index;
    for (const bool bold : {false, true}) {
        const QString weight = bold ? QStringLiteral("bold") : QStringLiteral("normal");
        QFont font;
        font.setBold(bold);
        font.setPixelSize(OutlineSize);
        for (int digit = 0; digit <= 9; ++digit) {
            QPainterPath path;
            path.addText(QPointF(0, 0), font, QString::number(digit));
            index += QStringList{QStringLiteral("figure"),
                                 weight,
                                 QString::number(int(path.fillRule())),
                                 QString::number(OutlineSize),
                                 QString::number(digit),
                                 outline(path)}
                         .join(u'\t') +
                     u'\n';
        }
        for (int size = SmallestSize; size <= LargestSize; ++size) {
            font.setPixelSize(size);
            const QFontMetricsF metrics(font);
            QStringList advances, tops, bottoms;
            for (int digit = 0; digit <= 9; ++digit) {
                const QString figure = QString::number(digit);
                const QRectF ink = metrics.tightBoundingRect(figure);
                advances << number(metrics.horizontalAdvance(figure));
                tops << number(ink.top());
                bottoms << number(ink.bottom());
            }
            index += QStringList{QStringLiteral("size"), weight,          QString::number(size),
                                 advances.join(u','),    tops.join(u','), bottoms.join(u',')}
                         .join(u'\t') +
                     u'\n';
        }
    }
    set.addData(QStringLiteral("text/fret-figures.txt"), index.toUtf8());
}

} // namespace kelvaro::art
