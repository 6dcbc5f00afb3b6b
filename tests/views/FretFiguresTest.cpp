// The fret numbers' compiled-in figures are the outlines the fretboard's font
// would give, at every size they are held, and a damaged index holds none.
#include "views/FretFigures.h"

#include <QFontMetricsF>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// The numbers as the fretboard placed them with its own font.
QPainterPath fontPlaced(QFont font, const QString& digits, int pixelSize, bool bold,
                        QPointF centre) {
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.tightBoundingRect(digits);
    QPainterPath path;
    // The text is centred across by its advance but down by its ink. addText takes the left end of
    // the baseline, and the box is measured from that baseline with up as negative: ink from -8 to
    // 0 has its centre at -4, so a centre of 17.5 puts the baseline at 21.5.
    path.addText(
        QPointF(centre.x() - metrics.horizontalAdvance(digits) / 2, centre.y() - box.center().y()),
        font, digits);
    return path;
}

// The largest difference along either axis between matching path elements, not a straight-line
// distance. Paths that differ in element count or type give 1e9, so they fail whatever tolerance
// the caller sets.
double farthest(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount())
        return 1e9;
    double most = 0;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element x = a.elementAt(i);
        const QPainterPath::Element y = b.elementAt(i);
        if (x.type != y.type)
            return 1e9;
        most = std::max({most, std::abs(x.x - y.x), std::abs(x.y - y.y)});
    }
    return most;
}

TEST(FretFiguresTest, OutlinesAreTheFontsAtEverySizeHeld) {
    const QFont font = QWidget().font(); // what the fretboard paints with
    const FretFigures& figures = FretFigures::compiledIn();
    // Off whole pixels on both axes, so a position rounded to whole pixels would miss by far more
    // than the tolerance of about 0.02.
    const QPointF centre(40.25, 17.5);
    for (const bool bold : {false, true}) {
        for (int size = 6; size <= 64; ++size) {
            // Stops the test at the first size not held, since the advances and outlines compared
            // below depend on it.
            ASSERT_TRUE(figures.has(size, bold)) << size << (bold ? " bold" : "");
            for (const int fret : {1, 4, 7, 10, 12, 18, 24}) {
                const QString digits = QString::number(fret);
                QFont sized = font;
                sized.setPixelSize(size);
                sized.setBold(bold);
                EXPECT_NEAR(figures.advance(digits, size, bold),
                            QFontMetricsF(sized).horizontalAdvance(digits), 1e-3)
                    << digits.toStdString() << " at " << size;
                const QPainterPath ours = figures.centredOn(centre, digits, size, bold);
                const QPainterPath theirs = fontPlaced(font, digits, size, bold, centre);
                // The font's own outlines are placed to a 64th of a pixel.
                EXPECT_LT(farthest(ours, theirs), 1.25 / 64)
                    << digits.toStdString() << " at " << size << (bold ? " bold" : "");
                // Equal points alone do not make an equal picture: the fill rule also decides
                // whether an inner contour, as in a 4, is left open.
                EXPECT_EQ(ours.fillRule(), theirs.fillRule());
            }
        }
    }
    EXPECT_FALSE(figures.has(65, false)); // drawn with the font instead
}

TEST(FretFiguresTest, ADamagedIndexHoldsNoFigures) {
    // A small index in the reader's text form, with tabs between fields: one outline record for
    // each digit, all the same 50 by 70 box, to be followed by a size record with ten values in
    // each list.
    QByteArray good;
    for (int digit = 0; digit <= 9; ++digit)
        good += "figure\tnormal\t0\t100\t" + QByteArray::number(digit) +
                "\tM 0 0 L 50 0 L 50 -70 L 0 -70\n";
    const QByteArray sizeLine =
        "size\tnormal\t10\t6,6,6,6,6,6,6,6,6,6\t-7,-7,-7,-7,-7,-7,-7,-7,-7,-7"
        "\t0,0,0,0,0,0,0,0,0,0\n";
    // The undamaged index must be accepted first, or the refusals below would prove nothing. Its
    // records are all "normal", so bold is not held, and "12" advances 6 + 6 = 12.
    ASSERT_TRUE(FretFigures::read(good + sizeLine).has(10, false));
    EXPECT_FALSE(FretFigures::read(good + sizeLine).has(10, true));
    EXPECT_NEAR(FretFigures::read(good + sizeLine).advance("12", 10, false), 12.0, 1e-9);
    // Each case spoils one thing, and the whole size must then be refused, even where other digits
    // are intact. Cutting at the last "figure" drops digit 9. The replace works in place and on
    // every match, so it runs on a copy and shortens all ten outlines.
    const struct {
        const char* name;
        QByteArray index;
    } cases[] = {
        {"no sizes", good},
        {"a digit missing", good.left(good.lastIndexOf("figure")) + sizeLine},
        {"an outline cut short", QByteArray(good).replace("L 0 -70\n", "L 0\n") + sizeLine},
        {"nine advances", good + "size\tnormal\t10\t6,6,6,6,6,6,6,6,6\t-7,-7,-7,-7,-7,-7,-7,-7,"
                                 "-7,-7\t0,0,0,0,0,0,0,0,0,0\n"},
        {"a word for a number", good + "size\tnormal\t10\t6,6,6,6,x,6,6,6,6,6\t-7,-7,-7,-7,-7,-7,"
                                       "-7,-7,-7,-7\t0,0,0,0,0,0,0,0,0,0\n"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(FretFigures::read(c.index).has(10, false)) << c.name;
}

} // namespace
