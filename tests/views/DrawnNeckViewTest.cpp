/*
 * Checks that the fretboard view paints, hit-tests and describes the same positions for different
 * instruments, sizes, hands and capos. Tests put a preset instrument into one view, take cell
 * rectangles from its geometry, and compare them with grabbed pixels, with the signals a simulated
 * press emits, or with the accessible children. The geometry follows the view's current
 * instrument, size and hand, so these must be set before it is read or the view is grabbed.
 */
#include "views/FretboardView.h"

#include "model/InstrumentPresets.h"
#include "model/SpellingTable.h"
#include "views/AccessibleFactory.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace kelvaro;

namespace {

// A capo of 0 leaves the neck open.
Instrument preset(const std::string& keyword, int capo = 0) {
    InstrumentChoice choice;
    choice.preset = keyword;
    choice.capo = capo;
    return makeInstrument(choice);
}

// Nickel: bright and nearly grey; never rosewood.
bool metal(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    // Both tests are needed: (190, 185, 175) passes with a spread of 15, while a brown such as
    // (150, 80, 40) is bright enough but fails with a spread of 110.
    return hi - lo < 45 && hi > 125;
}

// Plain channel sum, 0 to 765, meant only for comparing pixels with one another.
int brightness(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c);
}

class DrawnNeckViewTest : public ::testing::Test {
protected:
    void SetUp() override { view.resize(800, 500); }

    // Sends the event straight to the view and returns once it is handled, so a spy can be read on
    // the next line. No release follows: positions are reported on the press.
    void press(QPoint pos) {
        QMouseEvent event(QEvent::MouseButtonPress, pos, view.mapToGlobal(pos), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }

    // Declared before the view because the view's constructor is given it; members are built in
    // this order and destroyed in reverse.
    SpellingTable table;
    FretboardView view{table};
};

// What is painted where the geometry says: a wire between each two cells,
// wood inside them and the string through the middle of its cell, on
// every drawn neck at any size and in either hand; a click on a cell's
// middle reports that position.
TEST_F(DrawnNeckViewTest, PaintedNeckAgreesWithHitTesting) {
    const char* necks[] = {"bass4", "bass6", "guitar7", "guitar8", "ukulele"};
    for (const char* keyword : necks)
        for (const QSize size : {QSize(800, 500), QSize(1700, 1040)})
            for (const bool left : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << keyword << " " << size.width() << (left ? " left" : " right"));
                view.setInstrument(preset(keyword));
                view.resize(size);
                view.setLeftHanded(left);
                // Grabbed after all three settings, so the picture and the geometry below describe
                // the same state.
                const QImage shot = view.grab().toImage();
                const FretboardGeometry& g = view.fretboardGeometry();
                ASSERT_TRUE(g.drawn());
                QSignalSpy pressed(&view, &FretboardView::positionPressed);
                // The lowest fret here is 2, so the neighbour one fret down is always a fretted
                // cell, never the open string.
                for (const int fret : {2, 8, 13, g.lastFret()}) {
                    const FretRect r = g.rect({1, fret});
                    const FretRect before = g.rect({1, fret - 1});
                    // Between strings 1 and 2, where only wood and wires lie.
                    const int y = (r.bottom + g.rect({2, fret}).top) / 2;
                    EXPECT_FALSE(metal(shot.pixel((r.left + r.right) / 2, y)))
                        << "wood, fret " << fret;
                    // The gap between the two cells, whichever is on the left. Cells at 100..140
                    // and 145..180 give 141..144 in either order, so one formula serves both
                    // hands. Cells that touch leave no gap, and the wire check fails.
                    const int from = std::min(before.right, r.right) + 1;
                    const int to = std::max(before.left, r.left) - 1;
                    bool wire = false;
                    for (int x = from; x <= to && !wire; ++x)
                        wire = metal(shot.pixel(x, y));
                    EXPECT_TRUE(wire) << "no wire between " << from << " and " << to;
                    // The strings, where no inlay outshines them.
                    for (int s = 1; s <= g.strings() && fret != g.lastFret(); ++s) {
                        const FretRect cell = g.rect({s, fret});
                        const int x = (cell.left + cell.right) / 2;
                        int brightest = cell.top;
                        // Scans one pixel column down the cell; on equal brightness the topmost
                        // pixel stays.
                        for (int yy = cell.top; yy <= cell.bottom; ++yy)
                            if (brightness(shot.pixel(x, yy)) >
                                brightness(shot.pixel(x, brightest)))
                                brightest = yy;
                        const int middle = (cell.top + cell.bottom) / 2;
                        // The brightest pixel may lie off the middle by a quarter of the cell's
                        // height, but at least 3 pixels: a height difference of 40 allows 10, one
                        // of 8 allows 3.
                        EXPECT_LE(std::abs(brightest - middle),
                                  std::max(3, (cell.bottom - cell.top) / 4))
                            << "string " << s << " fret " << fret;
                        press({x, middle});
                        // Stops here if nothing was reported, since takeLast needs a non-empty
                        // list.
                        ASSERT_FALSE(pressed.isEmpty());
                        // Taking the signal out means the next string's press must bring its own.
                        EXPECT_EQ(pressed.takeLast().at(0).value<Position>(), (Position{s, fret}));
                    }
                }
            }
}

// The capo is painted across the neck at its fret and nowhere else, and a
// press below it reports no position, on a picture and on a drawn neck.
TEST_F(DrawnNeckViewTest, CapoIsDrawnAtItsFretAndCoversThePositionsBelow) {
    for (const char* keyword : {"guitar", "bass5"})
        for (const bool left : {false, true}) {
            SCOPED_TRACE(testing::Message() << keyword << (left ? " left" : " right"));
            view.setLeftHanded(left);
            view.setInstrument(preset(keyword));
            const QImage open = view.grab().toImage();
            view.setInstrument(preset(keyword, 4));
            // Same view, size and hand as the open picture, so each differing pixel is due to the
            // capo.
            const QImage capo = view.grab().toImage();
            const FretboardGeometry& g = view.fretboardGeometry();
            const FretRect bar = g.capoRect();
            ASSERT_NE(bar, FretRect{});
            int changedInside = 0, changedOutside = 0;
            // The bar grown sideways by its own width plus 4 pixels and by 4 above and below. A
            // bar at 200..220 gives 176..244. Changes beyond this count as outside.
            const QRect near =
                QRect(QPoint(bar.left, bar.top), QPoint(bar.right, bar.bottom))
                    .adjusted(-bar.right + bar.left - 4, -4, bar.right - bar.left + 4, 4);
            for (int y = 0; y < open.height(); ++y)
                for (int x = 0; x < open.width(); ++x) {
                    if (open.pixel(x, y) == capo.pixel(x, y))
                        continue;
                    if (near.contains(x, y))
                        ++changedInside;
                    else
                        ++changedOutside;
                }
            // The edges are inclusive, hence the + 1.
            const int area = (bar.right - bar.left + 1) * (bar.bottom - bar.top + 1);
            EXPECT_GT(changedInside, area * 3 / 4);
            EXPECT_EQ(changedOutside, 0);
            QSignalSpy pressed(&view, &FretboardView::positionPressed);
            QSignalSpy empty(&view, &FretboardView::emptyPressed);
            const FretRect below = view.fretboardGeometry().rect({2, 4});
            // The cell is the capo's own fret, and 30 pixels past its edge lies the side of the
            // lower frets: to the left normally, to the right on a left-handed neck.
            press({left ? below.right + 30 : below.left - 30, (below.top + below.bottom) / 2});
            EXPECT_TRUE(pressed.isEmpty());
            // The press is not swallowed; it is reported once as empty.
            EXPECT_EQ(empty.size(), 1);
        }
}

TEST_F(DrawnNeckViewTest, MarksOnPositionsTheNewInstrumentLacksGo) {
    view.showMarker({6, 20});
    // Of these, {6, 20} has a string the bass lacks and {5, 21} fails on string and fret alike, so
    // only {1, 3} survives the switch.
    view.setHighlightedPositions({{1, 3}, {6, 20}, {5, 21}});
    view.setInstrument(preset("bass4")); // strings 1..4, frets 0..20
    EXPECT_EQ(view.marker(), std::nullopt);
    EXPECT_EQ(view.highlightedPositions(), (std::vector<Position>{{1, 3}}));
    view.showMarker({4, 20});
    EXPECT_EQ(view.marker(), (Position{4, 20}));
    view.setInstrument(preset("bass4", 5));
    view.showMarker({4, 3});
    // The marker set at {4, 20} must not linger either: asking for a position the instrument lacks
    // leaves none.
    EXPECT_EQ(view.marker(), std::nullopt) << "below the capo";
}

// One accessible child per position of the instrument, named and placed as
// painted, its note the instrument's written pitch.
TEST_F(DrawnNeckViewTest, AccessiblePositionsFollowTheInstrument) {
    // Must come before the interface is queried, or Qt would supply its own for the view.
    installAccessibleFactory();
    // Accessible rectangles are in screen coordinates; an origin away from 0, 0 exposes a missing
    // translation.
    view.setGeometry(137, 61, 800, 500);
    view.show();
    view.setInstrument(preset("guitar7", 2));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(iface, nullptr);
    const FretboardGeometry& g = view.fretboardGeometry();
    // The capo's fret itself counts: frets 2..24 are 23 per string, 161 in all.
    const int expected = 7 * (24 - 2 + 1);
    // The view's own child objects are counted too, so they are taken off; the positions come
    // first, at indexes 0 to 160.
    ASSERT_EQ(iface->childCount() - view.children().count(), expected);
    bool sawSeventh = false;
    for (int i = 0; i < expected; ++i) {
        QAccessibleInterface* child = iface->child(i);
        ASSERT_NE(child, nullptr);
        const QString name = child->text(QAccessible::Name);
        // The space before the digit matters: "fret 10" does not end with "fret 0".
        EXPECT_FALSE(name.endsWith(QStringLiteral("fret 0")) ||
                     name.endsWith(QStringLiteral("fret 1")))
            << name.toStdString();
        sawSeventh |= name == QStringLiteral("String 7, fret 2");
        const QRect r = child->rect();
        // Goes from the child's screen rectangle back through hit testing, so name, place and
        // geometry must agree without assuming any order of children.
        const QPoint local = view.mapFromGlobal(r.center());
        const std::optional<Position> hit = g.hitTest(local.x(), local.y());
        ASSERT_TRUE(hit.has_value()) << name.toStdString();
        EXPECT_EQ(name, QStringLiteral("String %1, fret %2").arg(hit->string).arg(hit->fret));
        // Compares pointers, so a lookup by point must give the same interface object as a lookup
        // by index.
        EXPECT_EQ(iface->childAt(r.center().x(), r.center().y()), child);
    }
    EXPECT_TRUE(sawSeventh);
    // The low B at the capo is written B2, an octave above its sound.
    QAccessibleInterface* low =
        iface->childAt(view.mapToGlobal(QPoint((g.rect({7, 2}).left + g.rect({7, 2}).right) / 2,
                                               g.rect({7, 2}).top + 1))
                           .x(),
                       view.mapToGlobal(QPoint(0, g.rect({7, 2}).top + 1)).y());
    // The point probed is one pixel below the cell's top edge, not its centre, so the area must
    // reach that far.
    ASSERT_NE(low, nullptr);
    EXPECT_EQ(low->text(QAccessible::Name), QStringLiteral("String 7, fret 2"));
    EXPECT_FALSE(low->text(QAccessible::Description).isEmpty());
}

} // namespace
