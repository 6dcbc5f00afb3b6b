// The keyboard's cursor on the fretboard: painted on the position hit
// testing reports, apart from the hover mark, in whole pixels at 1x and 2x,
// and taken away by the pointer.
#include "model/SpellingTable.h"
#include "views/FretboardOverlay.h"
#include "views/FretboardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>

using namespace kelvaro;

namespace {

// The bounding rectangle of the pixels that differ, so unchanged pixels inside it count too.
// Identical images give an empty rectangle. Both images must have the same size, as only the first
// one's is used for the loops.
QRect changedArea(const QImage& before, const QImage& after) {
    QRect area;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

class FretboardKeyCursorViewTest : public ::testing::Test {
protected:
    void SetUp() override { view.resize(800, 500); }
    // One fixed pixel format lets shots be compared both as whole images and pixel by pixel.
    QImage shot() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    void moveMouse(QPoint pos) {
        // Delivered synchronously, so the view has handled the move when this returns and the
        // tests can look at its state at once. No button is held, which makes it a plain hover.
        QMouseEvent move(QEvent::MouseMove, pos, view.mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&view, &move);
    }

    // Must stay declared before the view, which is constructed from it: members are built in this
    // order and destroyed in reverse.
    SpellingTable table;
    FretboardView view{table};
};

TEST_F(FretboardKeyCursorViewTest, PaintedWhereHitTestingFindsThePosition) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()})
        for (const bool left : {false, true})
            for (const Position p :
                 {Position{1, 0}, Position{6, 1}, Position{3, 12}, Position{4, skin->lastFret}}) {
                SCOPED_TRACE(::testing::Message() << skin->keyword << (left ? " left" : " right")
                                                  << " string " << p.string << " fret " << p.fret);
                view.setSkin(*skin);
                view.setLeftHanded(left);
                // Taken after the skin and the hand are set, so the cursor is the only difference
                // between the two shots. The cursor is cleared again before measuring, and the
                // last check of the loop uses this shot to prove that clearing leaves nothing
                // behind.
                const QImage bare = shot();
                view.setKeyCursor(p);
                const QImage marked = shot();
                view.setKeyCursor(std::nullopt);
                const QRect area = changedArea(bare, marked);
                ASSERT_FALSE(area.isEmpty());
                EXPECT_EQ(view.fretboardGeometry().hitTest(area.center().x(), area.center().y()),
                          p);
                const FretRect r = view.fretboardGeometry().rect(p);
                const QRect cell(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
                // The painted area is bounded from both sides: it covers at least the position's
                // cell and stays within keyCursorRect. The cell is clipped to the view because a
                // grab shows nothing beyond its edges.
                EXPECT_TRUE(area.contains(cell & view.rect()));
                EXPECT_TRUE(
                    FretboardOverlay(view.fretboardGeometry()).keyCursorRect(p).contains(area))
                    << "all it paints is what a change repaints";
                EXPECT_EQ(shot(), bare);
            }
}

// The hover mark and the cursor on one position look different; both
// show when the pointer rests where the keys are.
TEST_F(FretboardKeyCursorViewTest, DistinctFromTheHoverMark) {
    const Position p{3, 5};
    const QImage bare = shot();
    view.setKeyCursor(p);
    const QImage cursor = shot();
    // Cleared before the pointer moves, so that the next shot holds the hover mark alone.
    view.setKeyCursor(std::nullopt);
    view.setHoverHighlight(true);
    const FretRect r = view.fretboardGeometry().rect(p);
    moveMouse(QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    ASSERT_EQ(view.hoveredPosition(), p);
    const QImage hover = shot();
    EXPECT_NE(changedArea(bare, cursor), changedArea(bare, hover));
    long differing = 0;
    const QRect around = changedArea(bare, cursor) | changedArea(bare, hover);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            differing += cursor.pixel(x, y) != hover.pixel(x, y);
    // Differing outlines could come down to a single row of pixels, so more than a quarter of the
    // joint area must differ as well: over 200 pixels in an area of 40 by 20.
    EXPECT_GT(differing, around.width() * around.height() / 4);
}

// Square edges on whole pixels: at 1x and at 2x the frame has only its
// few flat colours over a plain ground, no blended edge.
TEST(FretboardKeyCursorPaint, SharpAtOneAndTwoTimes) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()})
        for (const int ratio : {1, 2}) {
            SCOPED_TRACE(::testing::Message() << skin->keyword << " at " << ratio << "x");
            FretboardGeometry geometry(*skin);
            geometry.setSize(1000, 625);
            const FretboardOverlay overlay(geometry);
            QImage image(1000 * ratio, 625 * ratio, QImage::Format_RGB32);
            // The image has ratio times the pixels each way, while the painter keeps working in
            // the geometry's 1000 by 625 units at both ratios.
            image.setDevicePixelRatio(ratio);
            image.fill(QColor(90, 60, 30));
            {
                // The inner block destroys the painter, and so ends the painting, before the
                // pixels are read.
                QPainter p(&image);
                overlay.paintKeyCursor(p, {2, 7});
            }
            std::set<QRgb> colours;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    colours.insert(image.pixel(x, y));
            // A single blended pixel would add a fifth colour, and a part of the frame left out
            // would give fewer than four.
            EXPECT_EQ(colours.size(), 4u) << "ground, outer edge, band, inner edge";
        }
}

TEST_F(FretboardKeyCursorViewTest, ThePointerMovingOverTheBoardTakesItAway) {
    QSignalSpy dismissed(&view, &FretboardView::keyCursorDismissed);
    view.setKeyCursor(Position{2, 4});
    moveMouse({400, 250});
    EXPECT_EQ(view.keyCursor(), std::nullopt);
    EXPECT_EQ(dismissed.size(), 1);
    // Relies on the move above: the view has already seen the pointer at 400, 250, so the same
    // point again is no movement and the new cursor stays.
    view.setKeyCursor(Position{2, 4});
    moveMouse({400, 250}); // a move that went nowhere, as after a repaint
    EXPECT_EQ(view.keyCursor(), (Position{2, 4}));

    // Each change must take the cursor away by itself and report it exactly once.
    const struct {
        const char* name;
        std::function<void(FretboardView&)> change;
    } takers[] = {
        {"disabled", [](FretboardView& v) { v.setEnabled(false); }},
        {"a drill starts", [](FretboardView& v) { v.setPreviewEnabled(false); }},
        {"a skin without the fret", [](FretboardView& v) { v.setSkin(classicalSkin()); }},
    };
    for (const auto& t : takers) {
        SCOPED_TRACE(t.name);
        // Undoes what the previous case left behind. The cursor is set last, because disabling,
        // ending previews or a skin without fret 21 would each remove it.
        view.setEnabled(true);
        view.setPreviewEnabled(true);
        view.setSkin(electricSkin());
        view.setKeyCursor(Position{5, 21});
        ASSERT_EQ(view.keyCursor(), (Position{5, 21}));
        // Forgets signals sent during the set-up, so the count below belongs to the change alone.
        dismissed.clear();
        t.change(view);
        EXPECT_EQ(view.keyCursor(), std::nullopt);
        EXPECT_EQ(dismissed.size(), 1);
    }
}

// Outside a drill the cursor's note is previewed as the pointer's is.
TEST_F(FretboardKeyCursorViewTest, PreviewsItsNoteWhilePreviewsAreOn) {
    QSignalSpy previewed(&view, &FretboardView::notePreviewed);
    view.setKeyCursor(Position{6, 3});
    ASSERT_EQ(previewed.size(), 1);
    EXPECT_EQ(previewed[0][0].toString().toStdString(), "g1"); // the low E string's third fret
    EXPECT_EQ(previewed[0][1].toInt(), 6);
    view.setPreviewEnabled(false);
    // A different fret from before, so the count staying at 1 cannot be put down to the cursor not
    // having moved.
    view.setKeyCursor(Position{6, 5});
    EXPECT_EQ(previewed.size(), 1);
}

} // namespace
