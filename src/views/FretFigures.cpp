/*
 * Turns a tab-separated text index into digit outlines and metrics, and places numbers drawn from
 * them. A "figure" line gives one digit's outline for a weight, a "size" line the ten advances,
 * tops and bottoms for one pixel size. Both lookups and placement go through size(), which yields
 * nothing until a weight has all ten outlines. Outlines are stored once per weight and scaled when
 * drawn, while the metrics are used as read.
 */
#include "views/FretFigures.h"

#include <QFile>
#include <QStringList>
#include <QTransform>

#include <algorithm>

namespace kelvaro {

namespace {

int digitOf(QChar c) {
    // Any Unicode decimal digit counts, not just 0 to 9; the -1 must be ruled out before the
    // result is used as an index.
    return c.isDigit() ? c.digitValue() : -1;
}

QPainterPath parseOutline(const QString& text, Qt::FillRule rule) {
    QPainterPath path;
    path.setFillRule(rule);
    const QStringList t = text.split(u' ', Qt::SkipEmptyParts);
    qsizetype i = 0;
    const auto at = [&](qsizetype k) { return QPointF(t[k].toDouble(), t[k + 1].toDouble()); };
    while (i < t.size()) {
        // The bound makes sure both coordinates exist before at() reads them: "M 1 2" has three
        // parts and passes 0 + 2 < 3, while "M 1" falls through to the empty path.
        if (t[i] == u"M" && i + 2 < t.size()) {
            path.moveTo(at(i + 1));
            i += 3;
        } else if (t[i] == u"L" && i + 2 < t.size()) {
            path.lineTo(at(i + 1));
            i += 3;
        } else if (t[i] == u"C" && i + 6 < t.size()) {
            path.cubicTo(at(i + 1), at(i + 3), at(i + 5));
            i += 7;
        } else {
            return {}; // a damaged outline is no figure
        }
    }
    return path;
}

bool readTen(const QString& field, std::array<double, 10>& into) {
    // Empty parts are kept, so a missing value fails the conversion below instead of shifting its
    // neighbours. A failure can leave the array half filled; the caller then drops it.
    const QStringList values = field.split(u',');
    if (values.size() != 10)
        return false;
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        into[std::size_t(i)] = values[i].toDouble(&ok);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

const FretFigures& FretFigures::compiledIn() {
    // Read once, on the first call. If the file can't be opened the result holds no figures, so
    // has() is false for every size.
    static const FretFigures figures = [] {
        QFile file(QStringLiteral(":/art/text/fret-figures.txt"));
        return file.open(QIODevice::ReadOnly) ? read(file.readAll()) : FretFigures();
    }();
    return figures;
}

FretFigures FretFigures::read(const QByteArray& index) {
    FretFigures figures;
    const QStringList lines = QString::fromUtf8(index).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList f = line.split(u'\t');
        if (f.size() < 2 || (f[1] != u"normal" && f[1] != u"bold"))
            continue;
        Weight& weight = f[1] == u"bold" ? figures.m_bold : figures.m_normal;
        if (f.size() == 6 && f[0] == u"figure") {
            const int digit = f[4].size() == 1 ? digitOf(f[4][0]) : -1;
            const double size = f[3].toDouble();
            // The first accepted figure fixes the weight's outline size, and a later one at
            // another size is skipped, since one scale serves all ten digits.
            if (digit < 0 || size <= 0 || (weight.outlineSize > 0 && size != weight.outlineSize))
                continue;
            QPainterPath outline =
                parseOutline(f[5], f[2] == u"1" ? Qt::WindingFill : Qt::OddEvenFill);
            if (outline.isEmpty())
                continue;
            weight.outlineSize = size;
            // Tested before the assignment, so a repeated digit replaces its outline without being
            // counted twice, and a count of 10 means every digit is there.
            if (weight.outline[std::size_t(digit)].isEmpty())
                ++weight.figures;
            weight.outline[std::size_t(digit)] = outline;
        } else if (f.size() == 6 && f[0] == u"size") {
            Size size;
            // toInt() gives 0 for text that is no number, so that line is dropped too.
            if (f[2].toInt() > 0 && readTen(f[3], size.advance) && readTen(f[4], size.top) &&
                readTen(f[5], size.bottom))
                weight.sizes[f[2].toInt()] = size;
        }
    }
    return figures;
}

const FretFigures::Size* FretFigures::size(int pixelSize, bool bold) const {
    const Weight& w = weight(bold);
    // A non-null result therefore also promises ten outlines and an outline size above zero, which
    // centredOn() divides by.
    if (w.figures < 10)
        return nullptr;
    const auto found = w.sizes.find(pixelSize);
    return found == w.sizes.end() ? nullptr : &found->second;
}

bool FretFigures::has(int pixelSize, bool bold) const {
    return size(pixelSize, bold) != nullptr;
}

double FretFigures::advance(const QString& digits, int pixelSize, bool bold) const {
    const Size* s = size(pixelSize, bold);
    double wide = 0;
    for (const QChar c : digits)
        if (const int d = digitOf(c); s && d >= 0)
            wide += s->advance[std::size_t(d)];
    return wide;
}

QPainterPath FretFigures::centredOn(QPointF centre, const QString& digits, int pixelSize,
                                    bool bold) const {
    const Size* s = size(pixelSize, bold);
    if (!s)
        return {};
    const Weight& w = weight(bold);
    double top = 0;
    double bottom = 0;
    bool first = true;
    for (const QChar c : digits) {
        const int d = digitOf(c);
        if (d < 0)
            return {};
        // The first digit sets both limits; starting from 0 would always count the baseline as
        // ink.
        top = first ? s->top[std::size_t(d)] : std::min(top, s->top[std::size_t(d)]);
        bottom = first ? s->bottom[std::size_t(d)] : std::max(bottom, s->bottom[std::size_t(d)]);
        first = false;
    }
    const double scale = pixelSize / w.outlineSize;
    double pen = centre.x() - advance(digits, pixelSize, bold) / 2;
    // With y growing downwards, ink from -8 to 0 puts the baseline 4 below the centre.
    const double baseline = centre.y() - (top + bottom) / 2;
    QPainterPath path;
    // addPath() leaves the receiving path's fill rule alone, so digit 0's rule is set here for the
    // whole number.
    path.setFillRule(w.outline[0].fillRule());
    for (const QChar c : digits) {
        const int d = digitOf(c);
        path.addPath(QTransform(scale, 0, 0, scale, pen, baseline).map(w.outline[std::size_t(d)]));
        pen += s->advance[std::size_t(d)];
    }
    return path;
}

} // namespace kelvaro
