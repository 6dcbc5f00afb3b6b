// The pictures of the staff view, stored dark on white: the treble staff
// with and without its nine ledger lines, the ledger cover, the note head,
// the signs and the six ringed string numbers; then the raised treble staff
// of the low guitars and the bass staff, each with and without its ledger
// lines, the "8va" sign and the numbers of a seventh and an eighth string. The program inverts them
// at start-up, so they normally show light on black. Rows, columns and colours of the lines are
// binding: the staff view tests pixels on them. The glyphs are drawn by pen. Each picture is also
// drawn at 2x and 3x for sharp screens and large windows.
#include "ArtSet.h"
#include "ArtStyle.h"
#include "StaffGlyphs.h"
#include "model/StaffGeometry.h"

#include <QFont>
#include <QPainter>

#include <functional>
#include <vector>

namespace kelvaro::art {
namespace {

const QColor StaffLineColour(165, 162, 165);
const QColor LedgerLineColour(132, 130, 132);
constexpr int OttavaWidth = 36, OttavaHeight = 14;
constexpr int StaffLeft = 30, StaffRight = 246;
constexpr int LedgerLeft = StaffGeometry::LedgerLeft, LedgerRight = StaffGeometry::LedgerRight;
constexpr int ClefLeft = 41;
constexpr double LineSpace = 12;

// One staff picture: the rows of its five lines (top first) and of its
// ledger lines, and its clef.
struct StaffDrawing {
    std::vector<int> lineRows;
    std::vector<int> ledgerRows;
    StaffLayout layout;
};

// The treble staff as it has always been drawn; its rows are binding.
StaffDrawing trebleStaff() {
    return {{97, 109, 121, 133, 145}, {85, 73, 61, 50, 38, 26, 157, 169, 181}, StaffLayout::Treble};
}

// Raised so that six ledger lines fit below it, with four above.
StaffDrawing lowTrebleStaff() {
    constexpr int Raise = StaffGeometry::LowTrebleRaise;
    StaffDrawing staff{{}, {}, StaffLayout::LowTreble};
    for (int row : {97, 109, 121, 133, 145})
        staff.lineRows.push_back(row - Raise);
    for (int n = 1; n <= 4; ++n)
        staff.ledgerRows.push_back(97 - Raise - 12 * n);
    for (int n = 1; n <= 6; ++n)
        staff.ledgerRows.push_back(145 - Raise + 12 * n);
    return staff;
}

// The bass clef's lines stand on the treble's rows, and so do its ledger
// lines.
StaffDrawing bassStaff() {
    StaffDrawing staff = trebleStaff();
    staff.layout = StaffLayout::Bass;
    return staff;
}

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

QPainterPath clefOf(const StaffDrawing& staff) {
    const int top = staff.lineRows.front();
    if (staff.layout == StaffLayout::Bass) {
        // The F line is the second from the top; a row's line covers the
        // pixel below its number.
        return bassClef(ClefLeft, staff.lineRows[1] + 0.5, LineSpace);
    }
    // Ink from x 41 to 68, from a line above the staff to the ball below it.
    return trebleClef(QRectF(ClefLeft, top - 12, 28, 79));
}

QImage staffPicture(const StaffDrawing& staff, bool withLedgerLines, qreal scale) {
    QImage image = opaquePicture(287, 206, scale);
    QPainter p(&image);
    for (int row : staff.lineRows)
        p.fillRect(QRect(QPoint(StaffLeft, row), QPoint(StaffRight, row)), StaffLineColour);
    const int top = staff.lineRows.front(), bottom = staff.lineRows.back();
    for (int column : {30, 233})
        p.fillRect(QRect(QPoint(column, top), QPoint(column, bottom)), StaffLineColour);
    p.fillRect(QRect(QPoint(240, top), QPoint(246, bottom)), StaffLineColour);
    if (withLedgerLines) {
        for (int row : staff.ledgerRows)
            p.fillRect(QRect(QPoint(LedgerLeft, row), QPoint(LedgerRight, row)), LedgerLineColour);
    }
    p.setRenderHint(QPainter::Antialiasing);
    fillPath(p, clefOf(staff));
    return image;
}

// "8va" in the engraver's bold italic, then a dashed line over the note
// ending in a hook down.
QImage ottavaPicture(qreal scale) {
    return maskedPicture(OttavaWidth, OttavaHeight, scale, [](QPainter& p) {
        QFont eight(QStringLiteral("Liberation Serif"));
        eight.setFamilies({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
        eight.setPixelSize(14);
        eight.setBold(true);
        eight.setItalic(true);
        eight.setHintingPreference(QFont::PreferNoHinting);
        QFont va = eight;
        va.setPixelSize(9);
        va.setBold(false);
        QPainterPath text;
        text.addText(QPointF(0.6, 11.0), eight, QStringLiteral("8"));
        text.addText(QPointF(8.2, 11.0), va, QStringLiteral("va"));
        fillPath(p, text);
        const double line = 4.6;
        for (double x = 21.0; x + 2.4 <= OttavaWidth - 1.2; x += 4.0)
            p.fillRect(QRectF(x, line - 0.6, 2.4, 1.2), Qt::black);
        p.fillRect(QRectF(OttavaWidth - 1.8, line - 0.6, 1.2, 7.0), Qt::black);
    });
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
    const StaffDrawing treble = trebleStaff();
    const auto name = [](int index) { return QStringLiteral("staff/%1.png").arg(index); };
    set.addScalable(
        name(0), [treble](qreal s) { return staffPicture(treble, true, s); }, FinestScale);
    set.addScalable(name(1), noteHead, FinestScale);
    set.addScalable(name(2), coverPicture, FinestScale);
    set.addScalable(name(3), sharpPicture, FinestScale);
    set.addScalable(name(4), flatPicture, FinestScale);
    set.addScalable(name(5), doubleSharpPicture, FinestScale);
    for (int digit = 1; digit <= 6; ++digit)
        set.addScalable(
            name(5 + digit), [digit](qreal s) { return ringedDigit(digit, s); }, FinestScale);
    set.addScalable(
        name(12), [treble](qreal s) { return staffPicture(treble, false, s); }, FinestScale);
    int index = 13;
    for (const StaffDrawing& staff : {lowTrebleStaff(), bassStaff()}) {
        for (const bool ledgers : {true, false})
            set.addScalable(
                name(index++),
                [staff, ledgers](qreal s) { return staffPicture(staff, ledgers, s); }, FinestScale);
    }
    set.addScalable(name(index++), ottavaPicture, FinestScale);
    for (int digit = 7; digit <= 8; ++digit)
        set.addScalable(
            name(index++), [digit](qreal s) { return ringedDigit(digit, s); }, FinestScale);
}

} // namespace kelvaro::art
