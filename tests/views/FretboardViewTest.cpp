/*
 * Drives a fretboard view with synthetic mouse events and compares what it signals, reports and
 * paints with the geometry it exposes. Positions are turned into widget pixels through the view's
 * own rectangles, so a test moves or presses at a string and fret and then reads signal spies, the
 * cursor, the marker or a grabbed image. Painting is checked by classifying pixels by colour, by
 * comparing mirrored grabs, and by measuring the picture against a smooth scaling of the same
 * file. Each test gets a fresh view from the fixture, but within a test the hover state, hand,
 * skin and marker carry over from step to step, so the order of calls matters.
 */
#include "views/FretboardView.h"

#include "model/SpellingTable.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace kelvaro;

namespace {

// Metal is taken as bright and nearly grey. A pixel (150, 140, 130) spreads by 20 and peaks at
// 150, so it counts; a brown (180, 120, 70) spreads by 110 and does not.
bool metal(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return hi - lo < 45 && hi > 125;
}

// The ball's red, from its lit side to its dark rim; never wood, metal or shade.
bool ballRed(QRgb c) {
    // Red must be more than three times each other channel; multiplying instead of dividing keeps
    // zero green or blue harmless. (90, 20, 25) passes with 60 and 75 under 90, while a brown
    // (120, 60, 40) fails on 180.
    return qRed(c) > 70 && qGreen(c) * 3 < qRed(c) && qBlue(c) * 3 < qRed(c);
}

// How far the fretboard as drawn may stray from the whole picture scaled
// down smoothly: decoding at a reduced size measures a mean of up to 2.7 per
// channel here, the picture three pixels off 3.7 to 4.7, the other skin's
// picture or the mirrored one over 20.
constexpr double MeanLimit = 3.5;
constexpr double FarShareLimit = 0.05; // of pixels more than 24 per channel off

// The edges are inclusive pixels, hence the extra one: left 10 and right 19 cover ten pixels whose
// middle is 15.0, not 14.5.
QPointF centreOf(const FretRect& r) {
    return {(r.left + r.right + 1) / 2.0, (r.top + r.bottom + 1) / 2.0};
}

class FretboardViewTest : public ::testing::Test {
protected:
    // The tests' literal points, such as (600, 250) and (400, 150), count as empty places at this
    // size.
    void SetUp() override { view.resize(800, 500); }

    // A whole pixel to aim the mouse at, rounded down, unlike centreOf, which gives the exact
    // middle for comparing with the ball.
    QPoint centre(Position p) const {
        const FretRect r = view.fretboardGeometry().rect(p);
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // Delivery is synchronous: the view has handled the event when this returns, so spies can be
    // read at once without running the event loop. The held buttons include the button only for a
    // press, as Qt reports them.
    void send(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, pos, view.mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &event);
    }
    void hover(QPoint pos) { send(QEvent::MouseMove, pos); }

    // Declared before the view, which is constructed from it, so it is built first and destroyed
    // last.
    SpellingTable table;
    FretboardView view{table};
};

TEST_F(FretboardViewTest, HoverPreviewsWithFlatsTowardsTheNutInEitherHand) {
    QSignalSpy notes(&view, &FretboardView::notePreviewed);
    const struct {
        const char* name;
        Position from, to;
        const char* spelling;
        const char* shownName;
    } cases[] = {
        {"away from the nut", {1, 1}, {1, 2}, "f3s", "#F"},
        {"towards the nut", {1, 3}, {1, 2}, "g3f", "bG"},
        {"open string towards the nut", {1, 1}, {1, 0}, "f3f", "bF"},
        {"no flat to prefer", {1, 2}, {1, 1}, "f3", "F"},
        {"another string", {2, 4}, {2, 5}, "e3", "E"},
    };
    // Mirroring reverses the direction on screen, but the expected names stay the same, because
    // the direction counts in frets: fret 2 reached from fret 1 is F sharp, from fret 3 G flat.
    for (const bool leftHanded : {false, true}) {
        view.setLeftHanded(leftHanded);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (leftHanded ? ", left-handed" : ""));
            hover(centre(c.from));
            // The first hover only sets where the pointer comes from; its own note is dropped so
            // that the count below covers the second move alone.
            notes.clear();
            hover(centre(c.to));
            ASSERT_EQ(notes.size(), 1);
            EXPECT_EQ(notes.at(0).at(0).toString(), c.spelling);
            EXPECT_EQ(notes.at(0).at(1).toInt(), c.to.string);
            EXPECT_EQ(notes.at(0).at(2).toString(), c.shownName);
            EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
        }
    }
}

TEST_F(FretboardViewTest, PreviewsClearOnceAndOnlyWhileEnabled) {
    QSignalSpy notes(&view, &FretboardView::notePreviewed);
    QSignalSpy cleared(&view, &FretboardView::previewCleared);
    hover(centre({3, 4}));
    // One pixel lower is still inside the same rectangle.
    hover(centre({3, 4}) + QPoint(0, 1)); // the same note again tells nothing new
    EXPECT_EQ(notes.size(), 1);
    hover({600, 250});
    hover({610, 250});
    EXPECT_EQ(cleared.size(), 1);
    EXPECT_EQ(view.cursor().shape(), Qt::ArrowCursor);
    hover(centre({3, 4}));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_EQ(cleared.size(), 2);

    // During a drill only the cursor follows the pointer.
    view.setPreviewEnabled(false);
    // Only the notes are reset. The count of clears runs on, so finding 2 below shows that neither
    // switching previews off nor leaving the string emitted another.
    notes.clear();
    hover(centre({2, 5}));
    EXPECT_EQ(view.cursor().shape(), Qt::PointingHandCursor);
    hover({600, 250});
    EXPECT_TRUE(notes.isEmpty());
    EXPECT_EQ(cleared.size(), 2);
    view.setPreviewEnabled(true);
    hover(centre({2, 5}));
    EXPECT_EQ(notes.size(), 1);
}

TEST_F(FretboardViewTest, PressesReportPositionsAndEmptyPlaces) {
    QSignalSpy positions(&view, &FretboardView::positionPressed);
    QSignalSpy empty(&view, &FretboardView::emptyPressed);
    view.setLeftHanded(true);
    send(QEvent::MouseButtonPress, centre({3, 5}), Qt::LeftButton);
    ASSERT_EQ(positions.size(), 1);
    EXPECT_EQ(positions.at(0).at(0).value<Position>(), (Position{3, 5}));
    EXPECT_EQ(view.marker(), std::nullopt) << "the view marks nothing itself";
    // A right press on a position is reported by neither signal, whereas on an empty place both
    // buttons count.
    send(QEvent::MouseButtonPress, centre({6, 12}), Qt::RightButton);
    EXPECT_EQ(positions.size(), 1);
    EXPECT_TRUE(empty.isEmpty());
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        send(QEvent::MouseButtonPress, {400, 150}, button);
        ASSERT_FALSE(empty.isEmpty());
        // The signal carries screen coordinates, not the view's own.
        EXPECT_EQ(empty.last().at(0).toPoint(), view.mapToGlobal(QPoint(400, 150)));
    }
    EXPECT_EQ(empty.size(), 2);
}

// What is painted agrees with what is hit and where the ball goes, at any
// size and in either hand: a fret wire between neighbouring rectangles,
// fingerboard inside them, and the ball on the rectangle's centre.
TEST_F(FretboardViewTest, PaintingHitTestingAndTheMarkerShareOneTransform) {
    for (const QSize size : {QSize(800, 500), QSize(1237, 773), QSize(2400, 1600)}) {
        for (const bool leftHanded : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width() << (leftHanded ? " left" : " right"));
            view.resize(size);
            view.setLeftHanded(leftHanded);
            view.showMarker({3, 7});
            const QImage shot = view.grab().toImage();
            // The loops below use widget coordinates as image coordinates, which holds only when
            // the grab has one pixel per unit.
            ASSERT_EQ(shot.size(), size);
            const FretboardGeometry& g = view.fretboardGeometry();
            for (const Position p : {Position{1, 1}, Position{1, 5}, Position{6, 12},
                                     Position{1, 19}, Position{6, 19}}) {
                SCOPED_TRACE(testing::Message() << "string " << p.string << " fret " << p.fret);
                const FretRect r = g.rect(p);
                // The lowest fret probed is 1, so the neighbour is at worst the open string's
                // rectangle.
                const FretRect before = g.rect({p.string, p.fret - 1});
                const int y = r.top + 1;
                EXPECT_EQ(g.hitTest((r.left + r.right) / 2, y), p);
                EXPECT_FALSE(metal(shot.pixel((r.left + r.right) / 2, y))) << "wood inside";
                // Which of the two rectangles lies left depends on the hand, and this finds the
                // gap in either order: 100 to 140 and 146 to 180 give 141 to 145. If they touched,
                // the range would be empty and the wire check would fail.
                const int from = std::min(before.right, r.right) + 1;
                const int to = std::max(before.left, r.left) - 1;
                bool wire = false;
                for (int x = from; x <= to && !wire; ++x)
                    wire = metal(shot.pixel(x, y));
                EXPECT_TRUE(wire) << "no fret wire between " << from << " and " << to;
            }
            // The ball: round, centred on its position, and painted there.
            const QRectF ball = view.markerRect();
            const QPointF middle = centreOf(g.rect({3, 7}));
            EXPECT_DOUBLE_EQ(ball.width(), ball.height());
            EXPECT_NEAR(ball.center().x(), middle.x(), 1e-9);
            EXPECT_NEAR(ball.center().y(), middle.y(), 1e-9);
            // Grows to the bounding box of the red pixels; uniting with a null rectangle yields
            // the other one.
            QRect red;
            for (int y = int(ball.top()); y <= int(ball.bottom()); ++y)
                for (int x = int(ball.left()); x <= int(ball.right()); ++x)
                    if (ballRed(shot.pixel(x, y)))
                        red |= QRect(x, y, 1, 1);
            ASSERT_FALSE(red.isEmpty());
            // Pixels at the ball's edge may fail the colour test, so the painted centre is allowed
            // 1.5 pixels where the marker rectangle must match to 1e-9.
            EXPECT_NEAR((red.left() + red.right() + 1) / 2.0, middle.x(), 1.5);
            EXPECT_NEAR((red.top() + red.bottom() + 1) / 2.0, middle.y(), 1.5);
        }
    }
}

TEST_F(FretboardViewTest, LeftHandedDrawsThePictureMirrored) {
    view.resize(1000, 700);
    const QImage right = view.grab().toImage();
    view.setLeftHanded(true);
    // Setting the same hand twice must change nothing; a setter that toggled would draw the
    // picture unmirrored again.
    view.setLeftHanded(true);
    EXPECT_TRUE(view.leftHanded());
    EXPECT_EQ(view.grab().toImage(), right.mirrored(true, false));
    view.setLeftHanded(false);
    EXPECT_EQ(view.grab().toImage(), right);

    // A new size while left-handed: the picture is made again, mirrored.
    view.resize(900, 560);
    // The reference for the second size has to be grabbed before the hand changes.
    const QImage rightAgain = view.grab().toImage();
    view.setLeftHanded(true);
    view.resize(1000, 700);
    EXPECT_EQ(view.grab().toImage(), right.mirrored(true, false));
    view.resize(900, 560);
    EXPECT_EQ(view.grab().toImage(), rightAgain.mirrored(true, false));
}

// The picture is decoded straight at the size shown, yet it must look like
// the whole picture scaled down smoothly: no blocks, no shift, no seams.
TEST_F(FretboardViewTest, PictureDecodedAtTheSizeShownMatchesTheWholePictureScaled) {
    const QImage whole(QStringLiteral(":/art/fretboard/classical.jpg"));
    ASSERT_FALSE(whole.isNull());
    EXPECT_EQ(view.pictureSize(), whole.size());
    for (const QSize size :
         {QSize(800, 500), QSize(400, 250), QSize(1237, 773), QSize(2400, 1600)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        view.resize(size);
        const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        // Both images are read row by row up to this size, and the RGB32 format is what allows
        // their rows to be read as QRgb.
        ASSERT_EQ(shown.size(), size);
        // Mean difference per colour channel, and the share of pixels that
        // differ clearly from the smooth scaling.
        double total = 0;
        int far = 0;
        for (int y = 0; y < size.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
            for (int x = 0; x < size.width(); ++x) {
                const int d = std::abs(qRed(a[x]) - qRed(b[x])) +
                              std::abs(qGreen(a[x]) - qGreen(b[x])) +
                              std::abs(qBlue(a[x]) - qBlue(b[x]));
                total += d;
                // The sum of three channels is compared, so differences of 40, 20 and 12 make 72
                // and do not count, while 73 does.
                far += d > 3 * 24;
            }
        }
        // Floating point keeps the share below from being cut to zero. At 800 x 500 there are
        // 400,000 pixels, so the total must stay under 4,200,000 and fewer than 20,000 pixels may
        // be far off.
        const double pixels = double(size.width()) * size.height();
        EXPECT_LT(total / (3 * pixels), MeanLimit);
        EXPECT_LT(far / pixels, FarShareLimit);
    }
}

TEST_F(FretboardViewTest, SkinSwitchKeepsTheMarkerOnlyWhereTheSkinHasIt) {
    const QImage classical = view.grab().toImage();
    const QSize classicalSize = view.pictureSize();
    view.setSkin(electricSkin());
    EXPECT_EQ(view.skin(), electricSkin());
    EXPECT_NE(view.grab().toImage(), classical) << "the new skin's picture is drawn";
    EXPECT_EQ(view.pictureSize(), classicalSize);
    const struct {
        int fret;
        bool kept;
    } cases[] = {{21, false}, {20, false}, {19, true}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fret);
        // The previous case ended on the classical skin, which lacks frets 20 and 21, so the
        // marker has to be placed on the electric one first.
        view.setSkin(electricSkin());
        view.showMarker({2, c.fret});
        ASSERT_EQ(view.marker(), (Position{2, c.fret}));
        view.setSkin(classicalSkin());
        EXPECT_EQ(view.marker().has_value(), c.kept);
        if (c.kept) {
            EXPECT_EQ(view.markerRect().center(),
                      centreOf(view.fretboardGeometry().rect({2, c.fret})));
        } else {
            EXPECT_TRUE(view.markerRect().isEmpty());
        }
    }
    // A position the skin lacks shows no ball; hiding hides.
    view.showMarker({1, 22});
    // The last case left the ball at string 2, fret 5, so asking for a missing position also
    // removes a ball already shown.
    EXPECT_EQ(view.marker(), std::nullopt);
    view.showMarker({1, 2});
    view.hideMarker();
    EXPECT_EQ(view.marker(), std::nullopt);
    EXPECT_TRUE(view.markerRect().isEmpty());
}

} // namespace
