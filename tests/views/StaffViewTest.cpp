/*
 * Drives a StaffView the way the program and a user would, with notes, instrument presets, a white
 * or black ground and mouse events, and checks what comes out. Results are read in three ways: the
 * state of the child layers, the pixels of a grabbed image and the noteWritten signal. Pointer
 * input goes to the staff picture, a child of the view, so expected places are in that picture's
 * coordinates. Many tests run a table of cases on one staff, so a case also shows that nothing is
 * left over from the one before it.
 */
#include "views/StaffView.h"

#include "model/InstrumentPresets.h"

#include "views/PanelDragger.h"
#include "views/PictureLayer.h"
#include "views/RaisedLabel.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace kelvaro;

namespace {

// The white ground of the art inverted, as on the black staff.
const QColor Black(0, 0, 0);
// The frame keeps this colour on the black and the white staff alike; it is not inverted with the
// ground.
const QColor Amber(192, 107, 1);
// The lines as the black staff shows them; the white staff shows them as drawn.
const QColor StaffLine(90, 93, 90);
// The inverse of the drawn colour below: 255 - 132 = 123 and 255 - 130 = 125.
const QColor LedgerLine(123, 125, 123);
const QColor WhiteStaffLedgerLine(132, 130, 132);
// The lines below the staff come first, then those above, going outward. The rows are written out
// because the spacing is not quite even: 61 to 50 is eleven rows, the others are twelve.
const int LedgerRows[] = {157, 169, 181, 85, 73, 61, 50, 38, 26};

using Layer = PictureLayer* (StaffView::*)() const;

// GoogleTest builds a new fixture for each test, so every test starts with its own staff, black
// and not writable. The staff need not be shown for most checks, since grab() renders a hidden
// widget too.
class StaffViewTest : public ::testing::Test {
protected:
    // The staff as the user sees it.
    QImage seen() { return staff.grab().toImage(); }
    // A pointer move over the staff picture.
    static void hover(StaffView& on, QPoint pos, Qt::MouseButtons buttons = Qt::NoButton) {
        // A move event has no button of its own, hence NoButton; buttons held during the move go
        // in the next argument, and that is what tells a drag from a hover.
        QMouseEvent move(QEvent::MouseMove, pos, on.staffPicture()->mapToGlobal(pos), Qt::NoButton,
                         buttons, Qt::NoModifier);
        // sendEvent() delivers at once and does not take the event over, so it may live on the
        // stack and the staff can be checked as soon as this returns.
        QCoreApplication::sendEvent(on.staffPicture(), &move);
    }
    void hover(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton) { hover(staff, pos, buttons); }
    // The note carried by emission i, the signal's first argument. The index must be below
    // spy.count(), so callers first assert that something was emitted.
    static std::string written(const QSignalSpy& spy, qsizetype i) {
        return spy.at(i).at(0).value<std::string>();
    }

    StaffView staff;
};

TEST_F(StaffViewTest, StartsAsABlackStaffWithItsFrameAtRest) {
    // The frame runs along columns 0 and 271 and rows 0 and 203; the points below are two corners
    // and one point on each side.
    const QImage picture = seen();
    for (const QPoint edge : {QPoint(0, 0), QPoint(271, 203), QPoint(0, 100), QPoint(271, 100),
                              QPoint(150, 0), QPoint(150, 203)})
        EXPECT_EQ(picture.pixelColor(edge), Amber) << edge.x() << "," << edge.y();
    // Row 97 is the top staff line.
    EXPECT_EQ(picture.pixelColor(150, 97), StaffLine);
    EXPECT_EQ(picture.pixelColor(200, 20), Black);
    for (int row : LedgerRows)
        for (int x = StaffGeometry::LedgerLeft; x <= StaffGeometry::LedgerRight; ++x)
            ASSERT_EQ(picture.pixelColor(x, row), Black) << x << "," << row;
    // isHidden() tells whether the layer itself was hidden. isVisible() would be false for every
    // layer here, because the staff has not been shown.
    EXPECT_TRUE(staff.noteHead()->isHidden());
    EXPECT_EQ(staff.note(), "");
    EXPECT_EQ(staff.noteName(), "");
    EXPECT_FALSE(staff.isWhite());
    EXPECT_FALSE(staff.isWritable());
}

// The head moves up six rows for each step of the scale: F1 is at 176, G1 at 170, A1 at 164. The
// sign follows the head at a fixed offset: a sharp is 9 rows higher (176 - 9 = 167), a flat 14
// higher (158 - 14 = 144), a double sharp 1 lower (164 + 1 = 165). A second flat goes 14 columns
// left of the first.
TEST_F(StaffViewTest, NotesShowTheirHeadAndSignsBesideIt) {
    struct Sign {
        Layer layer;
        QPoint pos;
    };
    const struct {
        const char* spelling;
        int headTop;
        std::vector<Sign> shown;
    } cases[] = {
        {"f1s", 176, {{&StaffView::sharpSign, {114, 167}}}},
        {"b1f", 158, {{&StaffView::flatSign, {114, 144}}}},
        {"g1ff",
         170,
         {{&StaffView::flatSign, {114, 156}}, {&StaffView::secondFlatSign, {100, 156}}}},
        {"a1ss", 164, {{&StaffView::doubleSharpSign, {118, 165}}}},
        {"e2", 140, {}},
        {"E5", 14, {}},
        {"F2f", 134, {{&StaffView::flatSign, {114, 120}}}},
        // Signs are found in any case.
        {"G3S", 86, {{&StaffView::sharpSign, {114, 77}}}},
    };
    const Layer signs[] = {&StaffView::sharpSign, &StaffView::flatSign, &StaffView::secondFlatSign,
                           &StaffView::doubleSharpSign};
    // Set once before the loop, so that the check after it proves that no showNote() call touched
    // the name.
    staff.setNoteName("kept");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        staff.showNote(c.spelling);
        EXPECT_EQ(staff.note(), c.spelling);
        EXPECT_FALSE(staff.noteHead()->isHidden());
        EXPECT_EQ(staff.noteHead()->pos(), QPoint(StaffGeometry::HeadLeft, c.headTop));
        // All four signs are checked in each case, the unlisted ones for being hidden, so a sign
        // left from the previous note fails the test.
        for (const Layer sign : signs) {
            const PictureLayer* layer = (staff.*sign)();
            const auto it = std::find_if(c.shown.begin(), c.shown.end(),
                                         [&](const Sign& s) { return s.layer == sign; });
            EXPECT_EQ(layer->isHidden(), it == c.shown.end()) << layer->objectName().toStdString();
            if (it != c.shown.end()) {
                EXPECT_EQ(layer->pos(), it->pos) << layer->objectName().toStdString();
            }
        }
    }
    // The name is the caller's to give.
    EXPECT_EQ(staff.noteName(), "kept");
    // The text comes back as given; a lower-case b is not turned into a flat sign.
    staff.setNoteName("bbB");
    EXPECT_EQ(staff.noteName(), "bbB");
    EXPECT_GE(staff.noteLabel()->width(), 52);
}

TEST_F(StaffViewTest, ForcedStringShowsItsNumberBesideTheHead) {
    staff.showNote("d2", 3);
    for (int s = 1; s <= 6; ++s)
        EXPECT_EQ(staff.stringNumber(s)->isHidden(), s != 3) << s;
    // The head of D2 has its top at 146, and the number stands two rows higher.
    EXPECT_EQ(staff.stringNumber(3)->pos(), QPoint(152, 146 - 2));
    // Numbers that name no string hide every number. The first pass follows a call that showed 3,
    // so it also proves that the old number goes away.
    for (int forced : {0, -1, 9}) {
        staff.showNote("d2", forced);
        for (int s = 1; s <= StaffView::MaxStringNumber; ++s)
            EXPECT_TRUE(staff.stringNumber(s)->isHidden()) << forced;
    }
    // The low strings of a seven- and an eight-string guitar have their
    // own numbers.
    staff.setInstrument(makeInstrument({"guitar8", {}, 0, 0}));
    staff.showNote("f0s", 8);
    EXPECT_FALSE(staff.stringNumber(8)->isHidden());
    EXPECT_EQ(staff.stringNumber(8)->pictureIndex(), StaffView::EighthStringPicture);
    EXPECT_EQ(staff.stringNumber(7)->pictureIndex(), StaffView::SeventhStringPicture);
    // Without a note there is no head to stand beside, so the string asked for is ignored.
    staff.showNote("", 3);
    EXPECT_TRUE(staff.stringNumber(3)->isHidden());
}

TEST_F(StaffViewTest, LedgerLinesShowExactlyWhereTheNoteNeedsThem) {
    // A line is shown once the head reaches it. C2 has its top at 152 and lies on row 157, so it
    // needs that one; G3 at 86 sits on top of the staff and needs none; A3, one step higher, lies
    // on row 85.
    const struct {
        const char* note;
        std::vector<int> shownRows;
        bool head;
    } cases[] = {
        {"d2", {}, true},    {"E1", {157, 169, 181}, true},
        {"C2", {157}, true}, {"E5", {85, 73, 61, 50, 38, 26}, true},
        {"G3", {}, true},    {"A3", {85}, true},
        {"", {}, false},     {"x9", {}, false}, // no note: the staff at rest
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        staff.showNote("E1"); // every note starts from another's lines
        staff.showNote(c.note);
        EXPECT_EQ(staff.noteHead()->isHidden(), !c.head);
        const QImage picture = seen();
        for (int row : LedgerRows) {
            const bool shown =
                std::find(c.shownRows.begin(), c.shownRows.end(), row) != c.shownRows.end();
            // The two ends of the line are sampled because the head covers its middle.
            for (int x : {StaffGeometry::LedgerLeft, StaffGeometry::LedgerRight})
                EXPECT_EQ(picture.pixelColor(x, row), shown ? LedgerLine : Black)
                    << x << "," << row;
        }
    }
}

// A head on a ledger line leaves enough of the line showing on both sides to
// read as on the line: A1 on its line, not B1 hanging below the line above.
TEST_F(StaffViewTest, NotesOnLedgerLinesShowTheLineOnBothSidesOfTheHead) {
    const struct {
        const char* note;
        int lineRow;
    } cases[] = {{"A3", 85}, {"C4", 73},  {"E4", 61},  {"G4", 50}, {"B4", 38},
                 {"D5", 26}, {"C2", 157}, {"A1", 169}, {"F1", 181}};
    for (const bool white : {false, true}) {
        staff.setWhite(white);
        const QColor ledger = white ? WhiteStaffLedgerLine : LedgerLine;
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.note << (white ? " on white" : " on black"));
            staff.showNote(c.note);
            const QImage picture = seen();
            // Counts line pixels inward from the left end until the head interrupts the colour;
            // the count from the right end works the same way.
            int left = 0;
            while (picture.pixelColor(StaffGeometry::LedgerLeft + left, c.lineRow) == ledger)
                ++left;
            int right = 0;
            while (picture.pixelColor(StaffGeometry::LedgerRight - right, c.lineRow) == ledger)
                ++right;
            EXPECT_GE(left, 3) << "line left of the head";
            EXPECT_GE(right, 3) << "line right of the head";
            // Fails if the head does not break the line: both scans would then run its whole
            // length and the sum would be twice the width.
            EXPECT_LT(left + right, StaffGeometry::LedgerRight - StaffGeometry::LedgerLeft + 1)
                << "the head lies on the line";
        }
    }
}

TEST_F(StaffViewTest, WritablePointerWritesTheNoteUnderIt) {
    constexpr int headLeft = StaffGeometry::HeadLeft;
    // The second column beyond the head. Pointing here gives the sharp, while headLeft - 1, the
    // first column before the head, gives the flat; over the head the note is natural.
    constexpr int afterHead = StaffGeometry::HeadLeft + StaffGeometry::HeadWidth + 1;
    // A note is hit on the six rows that start at its head's top. E1 has its top at 182, so rows
    // 182 to 187 write it and 188 is below the last note; at the other end row 14 is E5 and 13 is
    // already outside.
    const struct {
        QPoint pos;
        const char* written;
        int headTop; // -1: head hidden
        const char* name;
    } cases[] = {
        {{140, 182}, "E1", 182, "E"},
        {{140, 187}, "E1", 182, "E"},
        {{headLeft - 1, 184}, "E1f", 182, "E\u266D"},
        {{afterHead, 184}, "E1s", 182, "E\u266F"},
        {{140, 188}, "", -1, "kept"},
        {{140, 14}, "E5", 14, "E"},
        {{140, 13}, "", -1, "kept"},
        {{100, 134}, "F2f", 134, "F\u266D"},
    };
    staff.setWritable(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // Put back for each case, because a pointer off the notes clears the note but leaves the
        // name alone, while a pointer on a note replaces the name.
        staff.setNoteName("kept");
        hover(c.pos);
        EXPECT_EQ(staff.note(), c.written);
        EXPECT_EQ(staff.noteHead()->isHidden(), c.headTop < 0);
        if (c.headTop >= 0) {
            EXPECT_EQ(staff.noteHead()->y(), c.headTop);
        }
        // The name drops the octave and turns the spelling's f or s into a real sign, so E1f is
        // named with E and a flat.
        EXPECT_EQ(staff.noteName(), QString::fromUtf8(c.name));
    }
    // Not while the left button drags, nor when not writable.
    staff.showNote("G3");
    hover({140, 182}, Qt::LeftButton);
    EXPECT_EQ(staff.note(), "G3");
    staff.setWritable(false);
    hover({140, 182});
    EXPECT_EQ(staff.note(), "G3");
}

TEST_F(StaffViewTest, ClickWritesTheNoteUnderTheClickNotTheLastHover) {
    QSignalSpy writtenNotes(&staff, &StaffView::noteWritten);
    PictureLayer* picture = staff.staffPicture();
    staff.setWritable(true);
    // Leaves E1 on the staff, so a click that merely wrote the note already shown would give E1 in
    // the cases below.
    hover({140, 182}); // E1 shown
    const struct {
        const char* behaviour;
        QPoint at;
        const char* note;
    } cases[] = {
        {"a natural", {140, 100}, "E3"},
        {"a flat left of the head", {100, 134}, "F2f"},
        {"off the notes", {140, 195}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        writtenNotes.clear();
        QTest::mouseClick(picture, Qt::LeftButton, {}, c.at);
        // A click off the notes is also reported, once, with an empty note. This has to be an
        // assertion, since the next line reads entry 0.
        ASSERT_EQ(writtenNotes.count(), 1);
        EXPECT_EQ(written(writtenNotes, 0), c.note);
    }
    // One count covers two clicks: the right button on a writable staff, and the left button on a
    // staff that is not writable.
    writtenNotes.clear();
    QTest::mouseClick(picture, Qt::RightButton, {}, {140, 100});
    staff.setWritable(false);
    QTest::mouseClick(picture, Qt::LeftButton, {}, {140, 100});
    EXPECT_EQ(writtenNotes.count(), 0);
}

// The window connects the staff's pointer to the panel drag it shares with
// the circle; here a plain panel stands in for the circle.
TEST_F(StaffViewTest, ADragMovesThePanelAndWritesNothing) {
    QWidget client;
    client.resize(800, 500);
    // The client owns the panel and the circle. It is declared before the dragger and so destroyed
    // after it, which keeps both widgets alive as long as the dragger holds them.
    auto* panel = new StaffView(&client);
    panel->move(6, 57);
    auto* circle = new QWidget(&client);
    circle->setGeometry(6, 57, 174, 174);
    PanelDragger dragger(panel, circle);
    QObject::connect(panel, &StaffView::picturePressed, &client,
                     [&](QPoint pos) { dragger.press(panel, pos); });
    QObject::connect(panel, &StaffView::pictureMoved, &client,
                     [&](QPoint pos, Qt::MouseButtons buttons) { dragger.move(pos, buttons); });
    QObject::connect(panel, &StaffView::pictureReleased, &client, [&] { dragger.release(); });
    client.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    panel->setWritable(true);
    QSignalSpy writtenNotes(panel, &StaffView::noteWritten);
    PictureLayer* picture = panel->staffPicture();

    QTest::mousePress(picture, Qt::LeftButton, {}, {140, 100});
    EXPECT_TRUE(dragger.dragging());
    // The press was at (140, 100), so this is a move by (30, 20), and the panel goes from (6, 57)
    // to (36, 77).
    hover(*panel, {170, 120}, Qt::LeftButton);
    EXPECT_EQ(panel->pos(), QPoint(36, 77));
    QTest::mouseRelease(picture, Qt::LeftButton, {}, {140, 100});
    EXPECT_FALSE(dragger.dragging());
    EXPECT_EQ(writtenNotes.count(), 0) << "a drag is no answer";
    // Once the drag ends the circle stands where the panel was left.
    EXPECT_EQ(circle->pos(), QPoint(36, 77));
    QTest::mouseClick(picture, Qt::LeftButton, {}, {140, 100});
    EXPECT_EQ(writtenNotes.count(), 1) << "a click without a drag is";
    EXPECT_EQ(panel->pos(), QPoint(36, 77));

    // A modal dialog took the release: the next move, without the button,
    // ends the drag, and the panel no longer follows the pointer.
    QTest::mousePress(picture, Qt::LeftButton, {}, {140, 100});
    // Ten columns to the right of the press, so the panel goes from 36 to 46.
    hover(*panel, {150, 100}, Qt::LeftButton);
    EXPECT_EQ(panel->pos(), QPoint(46, 77));
    // A move far from the press but with no button held: it must end the drag without shifting the
    // panel first.
    hover(*panel, {190, 140});
    EXPECT_FALSE(dragger.dragging());
    hover(*panel, {100, 100});
    EXPECT_EQ(panel->pos(), QPoint(46, 77));
    EXPECT_EQ(circle->pos(), QPoint(46, 77));
}

TEST_F(StaffViewTest, WhiteStaffIsAStateAndBlackRestoresEveryPixel) {
    const PictureList& list = staff.pictures();
    std::vector<QImage> black;
    // A deep copy, so the saved pixels cannot change along with the list's own images.
    for (int i = 0; i < list.count(); ++i)
        black.push_back(list.picture(i).copy());
    staff.setWhite(true);
    // The second call must change nothing. If setWhite() merely inverted the pictures, two calls
    // would bring black back.
    staff.setWhite(true);
    EXPECT_TRUE(staff.isWhite());
    const QImage picture = seen();
    EXPECT_EQ(picture.pixelColor(200, 20), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(150, 97), QColor(165, 162, 165));
    EXPECT_EQ(picture.pixelColor(0, 100), Amber);
    EXPECT_EQ(picture.pixelColor(271, 203), Amber);
    staff.setWhite(false);
    staff.setWhite(false);
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.picture(i), black[static_cast<size_t>(i)]) << i;
}

// The staff's pictures cover what lies beneath them on any window: the frame
// and the ground keep full opacity on a window with an alpha channel too.
TEST_F(StaffViewTest, EveryPixelTheStaffWritesKeepsFullOpacity) {
    for (const bool white : {false, true}) {
        SCOPED_TRACE(white ? "white" : "black");
        staff.setWhite(white);
        const PictureList& list = staff.pictures();
        for (int index : {int(StaffView::StaffPicture), int(StaffView::EmptyStaffPicture)}) {
            const QImage& stored = list.picture(index);
            for (int y = 0; y < stored.height(); ++y)
                for (int x = 0; x < stored.width(); ++x)
                    ASSERT_EQ(qAlpha(list.pixel(index, x, y)), 255) << x << "," << y;
        }
        QImage translucent(staff.size(), QImage::Format_ARGB32_Premultiplied);
        translucent.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, which could otherwise fill in
        // behind a picture that is not opaque and hide the error.
        staff.render(&translucent, {}, {}, QWidget::DrawChildren);
        for (const QPoint p : {QPoint(0, 0), QPoint(271, 203), QPoint(0, 100), QPoint(150, 0)})
            EXPECT_EQ(translucent.pixelColor(p), Amber) << p.x() << "," << p.y();
        EXPECT_EQ(translucent.pixelColor(200, 20), white ? QColor(Qt::white) : Black);
    }
}

TEST_F(StaffViewTest, FlashFadesTheEmptyStaffInOverTheNote) {
    staff.showNote("e2", 1);
    staff.startFlash();
    EXPECT_TRUE(staff.flashing());
    EXPECT_EQ(staff.flashCover()->opacity(), 0);
    // The list runs from bottom to top: the cover lies over everything except the name, which
    // stays readable during the flash.
    const QList<QWidget*> order = staff.stackingOrder();
    EXPECT_EQ(order.at(order.size() - 2), staff.flashCover());
    EXPECT_EQ(order.last(), staff.noteLabel());

    // The duration check after the loop asks for ten intervals less a tenth, 450 ms at 50 ms each,
    // to allow for timers that fire a little early. The 3000 ms limit keeps a fade that never ends
    // from hanging the test.
    QElapsedTimer clock;
    clock.start();
    std::vector<int> seenOpacities;
    while (staff.flashing() && clock.elapsed() < 3000) {
        QTest::qWait(5);
        const int opacity = staff.flashCover()->opacity();
        if (opacity > 0 && (seenOpacities.empty() || seenOpacities.back() != opacity))
            seenOpacities.push_back(opacity);
    }
    ASSERT_FALSE(staff.flashing());
    // Eleven steps of 50 ms: 25, 50, ... 250, 255.
    EXPECT_GE(clock.elapsed(), 10 * StaffView::FlashInterval * 9 / 10);
    // Polling on a busy machine can miss steps, so only two different values are required, and the
    // last must be full opacity.
    EXPECT_GE(seenOpacities.size(), 2u);
    EXPECT_EQ(seenOpacities.back(), 255);
    // The last step is cut off at the maximum: 250 + 25 would be 275, so 255 is the one value that
    // need not be a multiple of the step.
    for (int opacity : seenOpacities)
        EXPECT_TRUE(opacity == 255 || opacity % StaffView::FlashStep == 0) << opacity;
    // The cover hides the note: the staff line shows where the head was.
    EXPECT_EQ(seen().pixelColor(StaffGeometry::HeadLeft + 1, 145), StaffLine);

    // The next note cuts a fade short and shows clear.
    staff.startFlash();
    // Waits until the cover has begun to show; otherwise the opacity of 0 expected below could
    // simply be the starting value.
    ASSERT_TRUE(QTest::qWaitFor([&] { return staff.flashCover()->opacity() > 0; }, 2000));
    staff.showNote("f2");
    EXPECT_FALSE(staff.flashing());
    EXPECT_EQ(staff.flashCover()->opacity(), 0);
    EXPECT_FALSE(staff.flashCover()->isEnabled()) << "the cover never takes the pointer";
}

// Another instrument's staff and back leaves the guitar's staff as it was,
// pixel for pixel, notes and all.
TEST_F(StaffViewTest, TheGuitarStaffReturnsUnchangedFromAnotherInstrument) {
    staff.showNote("f1s", 2);
    staff.showRevealedNote("e3");
    const QImage before = seen();
    // The list ends with the preset that the staff began with, so the final picture can be
    // compared with the one taken before.
    for (const char* preset : {"bass6", "guitar8", "ukulele", "guitar"}) {
        staff.setInstrument(makeInstrument({preset, {}, 0, 0}));
        EXPECT_EQ(staff.note(), "f1s") << preset; // every staff writes it
    }
    EXPECT_FALSE(staff.stringNumber(2)->isHidden());
    EXPECT_EQ(seen(), before);
}

TEST_F(StaffViewTest, EachStaffShowsTheLedgerLinesAndTheOctaveLineItsNoteNeeds) {
    // The guitar8 staff stands thirty rows higher than the others, so its ledger lines begin at 55
    // above and 127 below. A note under the octave line is drawn an octave lower: C4 on bass6
    // takes the place of C3, with its head's top at 38, and so needs the lines down from row 50
    // but not the one at 38.
    const struct {
        const char* preset;
        const char* note;
        std::vector<int> shownRows;
        std::vector<int> hiddenRows;
        bool ottava;
    } cases[] = {
        {"bass5", "b-1", {157, 169}, {181, 85, 145 + 36}, false},
        {"bass4", "g3", {85, 73, 61, 50, 38, 26}, {157}, false},
        {"bass6", "c4", {85, 73, 61, 50}, {38, 26, 157}, true},
        {"guitar8", "f0s", {127, 139, 151, 163, 175, 187}, {55}, false},
        {"guitar8", "e5", {55, 43, 31}, {19, 127}, true},
        {"ukulele", "c4", {85, 73}, {61, 157}, false},
        // At rest every staff hides all its ledger lines.
        {"bass5", "", {}, {85, 73, 61, 50, 38, 26, 157, 169, 181}, false},
        {"guitar8", "", {}, {55, 43, 31, 19, 127, 139, 151, 163, 175, 187}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.preset << " " << c.note);
        staff.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
        staff.showNote(c.note);
        const QImage picture = seen();
        for (int row : c.shownRows)
            EXPECT_EQ(picture.pixelColor(StaffGeometry::LedgerLeft, row), LedgerLine) << row;
        for (int row : c.hiddenRows)
            EXPECT_EQ(picture.pixelColor(StaffGeometry::LedgerLeft, row), Black) << row;
        EXPECT_EQ(!staff.ottavaSign()->isHidden(), c.ottava);
        if (c.ottava) {
            // Over the head, clear of it and inside the panel.
            const QRect sign = staff.ottavaSign()->designGeometry();
            const QRect head = staff.noteHead()->designGeometry();
            // bottom() is the last row inside the rectangle, so strictly less means that sign and
            // head share no row.
            EXPECT_LT(sign.bottom(), head.top());
            EXPECT_GT(sign.top(), 0);
            EXPECT_GE(sign.right(), head.right());
        }
        // The revealed note has its own octave line.
        staff.showRevealedNote(c.note);
        EXPECT_EQ(!staff.revealedOttavaSign()->isHidden(), c.ottava);
        // Otherwise the revealed note would still be on the staff when the next case looks for
        // black rows.
        staff.clearRevealedNote();
    }
}

// On either clef, the note the pointer shows is the one a click writes, and
// the name beside it names it.
TEST_F(StaffViewTest, ThePointerWritesWhatItShowsOnEveryStaff) {
    staff.show();
    staff.setWritable(true);
    QSignalSpy spy(&staff, &StaffView::noteWritten);
    // The same six-row rule holds on every staff. On the bass staff G0 lies on the bottom line
    // with its top at 140; B-1 is five steps lower, 140 + 30 = 170, so row 172 hits it. The octave
    // number changes at C, which puts B-1 directly below C0.
    const struct {
        const char* preset;
        QPoint at;
        const char* shown;
        const char* name;
    } cases[] = {
        {"bass5", {StaffGeometry::HeadLeft + 4, 172}, "B-1", "B"},
        {"bass5", {StaffGeometry::HeadLeft - 4, 142}, "G0f", "G\u266d"},
        {"guitar8", {StaffGeometry::HeadLeft + 30, 190}, "F0s", "F\u266f"},
        {"ukulele", {StaffGeometry::HeadLeft + 4, 154}, "C2", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        staff.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
        hover(c.at);
        EXPECT_EQ(staff.note(), c.shown);
        EXPECT_EQ(staff.noteName(), QString::fromUtf8(c.name));
        QTest::mouseClick(staff.staffPicture(), Qt::LeftButton, {}, c.at);
        ASSERT_FALSE(spy.isEmpty());
        // The spy keeps the emissions of all cases, so the latest one is read.
        EXPECT_EQ(written(spy, spy.size() - 1), c.shown);
    }
}

// On a lower staff the pointer passing over the highest plain note goes on
// under the "8va" line: the note it shows and the one a click writes are
// the same, an octave above the plain note of the row, until the pointer
// falls below them.
TEST_F(StaffViewTest, ThePointerGoesOnUnderTheOctaveLineAboveTheHighestPlainNote) {
    // Needed for the isVisible() check below, which is true only when the parent is shown as well.
    staff.show();
    staff.setWritable(true);
    QSignalSpy spy(&staff, &StaffView::noteWritten);
    const int x = StaffGeometry::HeadLeft + 4;
    // The order of the moves matters. Row 40 on bass6 gives C4 after the pointer has been above
    // G3, the highest plain note, but C3 once it has dropped to G2 on row 58. Past the top the
    // note jumps down the staff: row 4 shows E4 with its head at 26, the place of a plain E3.
    const struct {
        const char* preset;
        int row;
        const char* shown;
        int headTop;
        bool ottava;
    } moves[] = {
        {"bass6", 16, "G3", 14, false}, {"bass6", 4, "E4", 26, true},
        {"bass6", 40, "C4", 38, true},  {"bass6", 58, "G2", 56, false},
        {"bass6", 40, "C3", 38, false}, {"guitar8", 10, "A4", 8, false},
        {"guitar8", 2, "F5", 20, true}, {"guitar8", 46, "B4", 44, true},
    };
    for (const auto& c : moves) {
        SCOPED_TRACE(testing::Message() << c.preset << " row " << c.row);
        // Setting the same preset again keeps the octave line: the move to row 40 still gives C4
        // although this call came in between.
        staff.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
        hover({x, c.row});
        EXPECT_EQ(staff.note(), c.shown);
        EXPECT_EQ(staff.noteHead()->y(), c.headTop);
        EXPECT_EQ(staff.ottavaSign()->isVisible(), c.ottava);
        QTest::mouseClick(staff.staffPicture(), Qt::LeftButton, {}, {x, c.row});
        ASSERT_FALSE(spy.isEmpty());
        EXPECT_EQ(written(spy, spy.size() - 1), c.shown);
    }
    // A new staff starts plain, whatever the pointer last wrote.
    staff.setInstrument(makeInstrument({"bass6", {}, 0, 0}));
    // No hover comes first, so the click itself has to find the plain note.
    QTest::mouseClick(staff.staffPicture(), Qt::LeftButton, {}, {x, 40});
    EXPECT_EQ(written(spy, spy.size() - 1), "C3");
    // So does a pointer come back from outside the staff.
    hover({x, 4});
    // Makes sure the octave line is in force before the pointer leaves; without that, the C3 below
    // would prove nothing.
    ASSERT_EQ(staff.note(), "E4");
    QEvent leave(QEvent::Leave);
    // The leave event goes to the staff itself, not to the picture that receives the moves.
    QCoreApplication::sendEvent(&staff, &leave);
    hover({x, 40});
    EXPECT_EQ(staff.note(), "C3");
}

} // namespace
