// The thirteen pictures of the staff view, stored dark on white: the staff
// with and without its nine ledger lines, the ledger cover, the note head,
// the signs and the six ringed string numbers. The program inverts them at
// start-up, so they normally show light on black. Rows, columns and colours
// of the lines are binding: the staff view tests pixels on them. The glyphs
// are drawn by pen. Each picture is also drawn at 2x and 3x for sharp screens
// and large windows.
#include "ArtSet.h"
#include "ArtStyle.h"
#include "StaffGlyphs.h"
#include "model/StaffGeometry.h"

#include <QPainter>

#include <functional>

namespace kelvaro::art {
namespace {

const QColor StaffLineColour(165, 162, 165);
const QColor LedgerLineColour(132, 130, 132);
constexpr int StaffLineRows[] = {97, 109, 121, 133, 145};
constexpr int LedgerLineRows[] = {85, 73, 61, 50, 38, 26, 157, 169, 181};
constexpr int StaffLeft = 30, StaffRight = 246;
constexpr int LedgerLeft = StaffGeometry::LedgerLeft, LedgerRight = StaffGeometry::LedgerRight;
const QRectF ClefBox(41, 85, 28, 79); // ink from x 41 to 68, y 85 to 163

// width x height logical pixels; at a scale of 2 with twice the pixels and
// that device pixel ratio, so the same drawing lands on the same places.
QImage opaquePicture(int width, int height, qreal scale) {
    QImage image(qRound(width * scale), qRound(height * scale), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

// A glyph painted black (and white where filled) over full transparency,
// then stored unpremultiplied: edge pixels keep their colour and carry their
// coverage as opacity, and empty pixels are white with opacity 0, so the
// picture reads the same after its colours are inverted.
QImage maskedPicture(int width, int height, qreal scale,
                     const std::function<void(QPainter&)>& paint) {
    QImage canvas = blankImage(width, height, Qt::transparent, scale);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint(p);
    }
    QImage picture = canvas.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                row[x] = qRgba(255, 255, 255, 0);
        }
    }
    return picture;
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& colour = Qt::black) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
}

QImage staffPicture(bool withLedgerLines, qreal scale) {
    QImage image = opaquePicture(287, 206, scale);
    QPainter p(&image);
    for (int row : StaffLineRows)
        p.fillRect(QRect(QPoint(StaffLeft, row), QPoint(StaffRight, row)), StaffLineColour);
    const int top = StaffLineRows[0], bottom = StaffLineRows[4];
    for (int column : {30, 233})
        p.fillRect(QRect(QPoint(column, top), QPoint(column, bottom)), StaffLineColour);
    p.fillRect(QRect(QPoint(240, top), QPoint(246, bottom)), StaffLineColour);
    if (withLedgerLines) {
        for (int row : LedgerLineRows)
            p.fillRect(QRect(QPoint(LedgerLeft, row), QPoint(LedgerRight, row)), LedgerLineColour);
    }
    p.setRenderHint(QPainter::Antialiasing);
    fillPath(p, trebleClef(ClefBox));
    return image;
}

// The head fills its picture but for a thin margin; the view places the
// picture centred on the ledger lines.
QImage noteHead(qreal scale) {
    constexpr int width = StaffGeometry::HeadWidth, height = StaffGeometry::HeadHeight;
    return maskedPicture(width, height, scale, [](QPainter& p) {
        fillPath(p, wholeNoteHead(QRectF(0.3, 0.4, width - 0.6, height - 0.8)));
    });
}

QImage coverPicture(qreal scale) {
    return opaquePicture(34, 100, scale);
}

QImage sharpPicture(qreal scale) {
    return maskedPicture(14, 30, scale, [](QPainter& p) { fillPath(p, sharpSign()); });
}

QImage flatPicture(qreal scale) {
    return maskedPicture(14, 28, scale, [](QPainter& p) { fillPath(p, flatSign()); });
}

QImage doubleSharpPicture(qreal scale) {
    return maskedPicture(10, 10, scale, [](QPainter& p) { fillPath(p, doubleSharpSign()); });
}

// A string number: a digit in a ring, white inside and clear outside.
QImage ringedDigit(int digit, qreal scale) {
    return maskedPicture(14, 14, scale, [digit](QPainter& p) {
        const QRectF ring(0.9, 0.9, 12.2, 12.2);
        p.setPen(QPen(Qt::black, 1.3));
        p.setBrush(Qt::white);
        p.drawEllipse(ring);
        p.setPen(Qt::black);
        p.setFont(uiFont(10, true));
        p.drawText(QRectF(0, 0.4, 14, 14), Qt::AlignCenter, QString::number(digit));
    });
}

} // namespace

void addStaffArt(ArtSet& set) {
    const auto name = [](int index) { return QStringLiteral("staff/%1.png").arg(index); };
    set.addScalable(
        name(0), [](qreal s) { return staffPicture(true, s); }, FinestScale);
    set.addScalable(name(1), noteHead, FinestScale);
    set.addScalable(name(2), coverPicture, FinestScale);
    set.addScalable(name(3), sharpPicture, FinestScale);
    set.addScalable(name(4), flatPicture, FinestScale);
    set.addScalable(name(5), doubleSharpPicture, FinestScale);
    for (int digit = 1; digit <= 6; ++digit)
        set.addScalable(
            name(5 + digit), [digit](qreal s) { return ringedDigit(digit, s); }, FinestScale);
    set.addScalable(
        name(12), [](qreal s) { return staffPicture(false, s); }, FinestScale);
}

} // namespace kelvaro::art
