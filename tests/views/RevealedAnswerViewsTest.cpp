// The right answer after a miss, as the circle and the staff show it, and
// the staff's other read-only duties in a drill.
#include "model/CircleLayout.h"
#include "views/NotesCircle.h"
#include "views/PictureLayer.h"
#include "views/RaisedLabel.h"
#include "views/StaffView.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

using namespace kelvaro;

namespace {

// On a button's rim, on the side away from the middle of the circle.
QPoint onTheRim(int pitchClass) {
    // The glow's rectangle is taken to be centred on its button, so its centre stands for the
    // button's.
    const QPointF centre = NotesCircle::glowRect(pitchClass).toRectF().center();
    const QPointF middle(CircleLayout::Side / 2.0, CircleLayout::Side / 2.0);
    const QPointF outward = centre - middle;
    const qreal length = std::hypot(outward.x(), outward.y());
    // Dividing by length turns outward into a step of one pixel, so the point ends 1.5 pixels
    // inside the button's edge. The button must not sit on the middle itself, where length would
    // be 0.
    const QPointF point = centre + outward * ((CircleLayout::ButtonSide / 2.0 - 1.5) / length);
    // Flooring picks the pixel the point lies in, 12.7 giving 12, where rounding could step out to
    // the next one.
    return QPoint(int(std::floor(point.x())), int(std::floor(point.y())));
}

// One circle takes the twelve pitch classes in turn without clearing between them, so setting a
// new glow must also move the ring off the button before.
TEST(NotesCircleGlow, OnlyTheGlowingButtonIsRingedAndClearingPutsItBack) {
    NotesCircle circle;
    const QImage plain = circle.grab().toImage();
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        SCOPED_TRACE(pitchClass);
        circle.setGlowing(pitchClass);
        EXPECT_EQ(circle.glowingPitchClass(), pitchClass);
        const QImage glowing = circle.grab().toImage();
        const QColor rim = glowing.pixelColor(onTheRim(pitchClass));
        EXPECT_NE(rim, plain.pixelColor(onTheRim(pitchClass)));
        EXPECT_GT(rim.red(), 150) << "gold along the rim";
        // Red must lead blue by more than 60, so a white or grey rim, bright in each channel, does
        // not pass for gold.
        EXPECT_GT(rim.red(), rim.blue() + 60);
        // The button six further on, wrapping at 12: 2 checks 8, and 9 checks 3.
        const int other = (pitchClass + 6) % 12;
        EXPECT_EQ(glowing.pixelColor(onTheRim(other)), plain.pixelColor(onTheRim(other)));
    }
    // -1 means no button glows, and the whole picture must then equal the first one.
    circle.setGlowing(-1);
    EXPECT_EQ(circle.glowingPitchClass(), -1);
    EXPECT_EQ(circle.grab().toImage(), plain);
}

class StaffReveal : public ::testing::Test {
protected:
    QImage seen() { return staff.grab().toImage(); }
    // Pixels of exactly the second colour inside rect.
    int revealPixels(const QImage& picture, const QRect& rect) {
        int count = 0;
        // QRect's right and bottom are the last column and row inside it, hence the <=. The
        // rectangle must lie within the picture.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                count += picture.pixel(x, y) == StaffView::RevealColour;
        return count;
    }
    StaffView staff;
};

TEST_F(StaffReveal, TheRightNoteStandsBesideTheWrittenOneInTheSecondColour) {
    const int shift = StaffView::RevealShift;
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white ? "white staff" : "black staff");
        staff.setWhite(white);
        staff.showNote("E2");
        staff.showRevealedNote("c2s");
        EXPECT_EQ(staff.note(), "E2") << "the written note stays";
        EXPECT_EQ(staff.revealedNote(), "c2s");
        const QImage picture = seen();
        const QRect head = staff.revealedHead()->geometry();
        EXPECT_EQ(head.left(), StaffGeometry::HeadLeft + shift);
        // Rows grow downwards, so a lower note has the larger top: from E down to D is one step,
        // to C the second.
        EXPECT_EQ(head.top(), staff.noteHead()->y() + 2 * staff.staffGeometry().step())
            << "C sharp two steps below E";
        EXPECT_GT(revealPixels(picture, head), 15);
        // Covers the columns from 20 to 3 pixels left of the head, so the head's own pixels are
        // not counted as the sharp's.
        const QRect sharpSide(head.left() - 20, head.top() - 12, 18, 36);
        EXPECT_GT(revealPixels(picture, sharpSide), 15) << "its sharp in the same colour";
        const QRect writtenHead = staff.noteHead()->geometry();
        EXPECT_EQ(revealPixels(picture, writtenHead), 0);

        staff.clearRevealedNote();
        EXPECT_EQ(staff.revealedNote(), "");
        // Searching the whole staff also shows that nothing else on it uses the second colour,
        // which the counts above rely on.
        EXPECT_EQ(revealPixels(seen(), QRect(0, 0, StaffView::Width, StaffView::Height)), 0);
    }
}

// Middle C needs the ledger line at row 157 under the second note too; G
// in the staff needs none there.
TEST_F(StaffReveal, TheSecondNoteHasTheLedgerLinesItNeeds) {
    // The left end of the second note's ledger lines, moved right from the written note's by the
    // shift.
    const int x = StaffGeometry::LedgerLeft + StaffView::RevealShift;
    for (const bool white : {false, true}) {
        staff.setWhite(white);
        const QColor ledger = white ? QColor(132, 130, 132) : QColor(123, 125, 123);
        const QColor background = white ? QColor(Qt::white) : QColor(Qt::black);
        const struct {
            const char* note;
            int row;
            bool line;
        } cases[] = {{"C2", 157, true}, {"A1", 169, true}, {"G2", 157, false},
                     {"A3", 85, true},  {"G3", 85, false}, {"", 157, false}};
        // The order matters, as one staff goes through the cases: the line at row 85 that A3 needs
        // must be gone again for G3. The empty spelling stands for no second note.
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.note << (white ? " on white" : " on black"));
            staff.showNote("E1"); // the written note needs every lower line
            staff.showRevealedNote(c.note);
            EXPECT_EQ(seen().pixelColor(x, c.row), c.line ? ledger : background);
        }
    }
}

TEST_F(StaffReveal, HiddenNamesStayHiddenWhileThePointerWrites) {
    staff.setWritable(true);
    staff.setNoteNameVisible(false);
    QMouseEvent move(QEvent::MouseMove, QPointF(140, 100),
                     staff.staffPicture()->mapToGlobal(QPointF(140, 100)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once and needs no shown window, so the result can be read on the next
    // line. No button is held, so this is the pointer merely passing over.
    QCoreApplication::sendEvent(staff.staffPicture(), &move);
    // Proves the move did write a note; otherwise a hidden name would mean little.
    EXPECT_EQ(staff.note(), "E3");
    // The staff is not shown in this test, so isVisible would be false either way; isHidden tells
    // the label's own state.
    EXPECT_TRUE(staff.noteLabel()->isHidden());
    staff.setNoteNameVisible(true);
    EXPECT_FALSE(staff.noteLabel()->isHidden());
}

TEST_F(StaffReveal, AClickOnAStaffThatDoesNotWriteIsReportedAsAClick) {
    QSignalSpy clicks(&staff, &StaffView::clicked);
    QSignalSpy written(&staff, &StaffView::noteWritten);
    for (const bool writable : {false, true}) {
        SCOPED_TRACE(writable);
        // The spies outlive each pass, so they are emptied to count this pass alone.
        clicks.clear();
        written.clear();
        staff.setWritable(writable);
        QTest::mouseClick(staff.staffPicture(), Qt::LeftButton, {}, {140, 100});
        // The two signals exclude each other: a click gives a note on a writable staff and a plain
        // click on any other.
        EXPECT_EQ(clicks.count(), writable ? 0 : 1);
        EXPECT_EQ(written.count(), writable ? 1 : 0);
    }
}

} // namespace
