/*
 * Reads the fretboard, the notes circle and the staff the way a screen reader does, through Qt's
 * accessible interfaces, and compares names, descriptions, rectangles and presses with the views'
 * own geometry and signals. The accessible factory has to be installed before a view's interface
 * is first asked for, so the tests that query one begin with that. Children are found by their
 * spoken name and then pressed through their action interface, with a signal spy showing whether
 * the press does what a mouse click does. The last tests call the functions that make the spoken
 * words and the announcement directly.
 */
#include "model/InstrumentPresets.h"
#include "model/SpellingTable.h"
#include "views/AccessibleAnnouncement.h"
#include "views/AccessibleFactory.h"
#include "views/AccessibleNoteWords.h"
#include "views/FretboardView.h"
#include "views/NotesCircle.h"
#include "views/PictureButton.h"
#include "views/StaffView.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace kelvaro;

namespace {

// Qt keeps every factory installed; one is enough for the whole program.
void installFactoryOnce() {
    // A static local is initialised once, so the lambda runs at the first call and later calls do
    // nothing, whichever test comes first.
    static const bool installed = [] {
        installAccessibleFactory();
        return true;
    }();
    (void)installed;
}

// Searches the direct children for an exact name and returns the first match, or null when there
// is none. The tests also use null as the proof that a child does not exist.
QAccessibleInterface* childNamed(QAccessibleInterface* parent, const QString& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

// Presses the way assistive technology does, after checking that the action is offered. A failed
// ASSERT here leaves only this helper, not the calling test, so callers also look at the signals
// that arrived.
void press(QAccessibleInterface* iface) {
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
}

// The edges of a FretRect are inclusive, hence the + 1: left 10 and right 19 make a width of 10.
// The corner is mapped to the screen because accessible rectangles are in screen coordinates.
QRect globalRect(const QWidget& view, const FretRect& r) {
    return {view.mapToGlobal(QPoint(r.left, r.top)),
            QSize(r.right - r.left + 1, r.bottom - r.top + 1)};
}

// Gives each test a fresh, visible fretboard and its accessible interface. When an assertion in
// SetUp fails, GoogleTest skips the test's body, so the tests use iface without checking it again.
class AccessibleFretboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        installFactoryOnce();
        // Away from the screen's corner, where a local rectangle would pass
        // for a global one.
        view.setGeometry(137, 61, 800, 500);
        view.show();
        // Asked for only after the factory is installed; otherwise Qt would answer with an
        // interface of its own for a plain widget.
        iface = QAccessible::queryAccessibleInterface(&view);
        ASSERT_NE(iface, nullptr);
    }

    // Declared before the view, which is constructed from it; members are destroyed in reverse
    // order, so the table also outlives the view.
    SpellingTable table;
    FretboardView view{table};
    QAccessibleInterface* iface = nullptr;
};

TEST_F(AccessibleFretboardTest, PositionsAreNamedAndSitWhereTheyArePaintedInEitherHand) {
    // The names and notes expected below are the same for both hands; only the rectangles move.
    // String 3 open is written G4, so seven frets higher it reads D5.
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Fretboard"));
    const struct {
        const char* name;
        Position position;
        const char* spoken;
        const char* sounds;
    } cases[] = {
        {"open high string", {1, 0}, "String 1, fret 0", "E5 on the treble clef"},
        {"middle of the neck", {3, 7}, "String 3, fret 7", "D5 on the treble clef"},
        {"sharp on the low string",
         {6, 2},
         "String 6, fret 2",
         "F sharp 3 or G flat 3 on the treble clef"},
        {"octave of the low string", {6, 12}, "String 6, fret 12", "E4 on the treble clef"},
        {"open A string", {5, 0}, "String 5, fret 0", "A3 on the treble clef"},
        {"a black key below middle C",
         {5, 1},
         "String 5, fret 1",
         "A sharp 3 or B flat 3 on the treble clef"},
    };
    for (const bool leftHanded : {false, true}) {
        view.setLeftHanded(leftHanded);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (leftHanded ? ", left-handed" : ", right-handed"));
            QAccessibleInterface* child = childNamed(iface, QString::fromUtf8(c.spoken));
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->role(), QAccessible::Button);
            EXPECT_EQ(child->text(QAccessible::Description), QString::fromUtf8(c.sounds));
            EXPECT_EQ(child->parent(), iface);
            // The index and the child must lead back to each other. An index of -1 is turned into
            // null, which fails the comparison without asking for child -1.
            EXPECT_EQ(iface->indexOfChild(child) >= 0 ? iface->child(iface->indexOfChild(child))
                                                      : nullptr,
                      child);
            const QRect rect = child->rect();
            EXPECT_EQ(rect, globalRect(view, view.fretboardGeometry().rect(c.position)));
            // The hand mirrors the rectangle about the view's width.
            const FretRect design = view.fretboardGeometry().designRect(c.position);
            // The view is 800 wide, so 400 is its middle; taking off the view's screen position
            // makes the centre local again.
            const bool onLeftHalf = rect.center().x() - view.mapToGlobal(QPoint()).x() < 400;
            // The design rectangle is the one before mirroring: 500 to 549 would land on 250 to
            // 299 for the left hand. A new case must lie wholly in one half, since a rectangle
            // across the middle can make the two sides of this check disagree.
            EXPECT_EQ(onLeftHalf, leftHanded ? design.left >= 400 : design.right < 400);
            // What the pointer finds at the rectangle is the same child.
            EXPECT_EQ(iface->childAt(rect.center().x(), rect.center().y()), child);
        }
    }
}

// While a drill asks for the note of a marked position, the positions keep
// their notes to themselves; their names and places stay.
TEST_F(AccessibleFretboardTest, PositionsKeepTheirNotesWhileTheyAreTheAnswer) {
    QAccessibleInterface* child = childNamed(iface, QStringLiteral("String 3, fret 7"));
    ASSERT_NE(child, nullptr);
    // The same child is asked before and after the switch, so its description has to follow the
    // view's present state, not the state when the child was found.
    view.setNotesTold(false);
    EXPECT_TRUE(child->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(child->text(QAccessible::Name), QStringLiteral("String 3, fret 7"));
    view.setNotesTold(true);
    EXPECT_EQ(child->text(QAccessible::Description), QStringLiteral("D5 on the treble clef"));
}

// A position reads its note as its instrument's staff writes it: basses on
// the bass clef an octave above their sound, ukuleles as they sound.
TEST_F(AccessibleFretboardTest, PositionsReadTheirNoteOnTheInstrumentsClef) {
    // The written note is open string plus frets, moved up an octave for guitars and basses:
    // string 5 of bass5 sounds B0, fret 1 makes it C1, and the bass clef shows C2. The ukulele's
    // string 4 sounds G4 and fret 1 reads G sharp 4 with no shift.
    const struct {
        const char* preset;
        Position position;
        const char* spoken;
    } cases[] = {
        {"bass4", {4, 0}, "E2 on the bass clef"},
        {"bass5", {5, 1}, "C2 on the bass clef"},
        {"bass6", {1, 5}, "F4 on the bass clef"},
        {"ukulele", {1, 0}, "A4 on the treble clef"},
        {"ukulele", {4, 1}, "G sharp 4 or A flat 4 on the treble clef"},
        {"ukulele-low-g", {4, 0}, "G3 on the treble clef"},
        {"guitar8", {8, 0}, "F sharp 2 or G flat 2 on the treble clef"},
        {"guitar-drop-d", {6, 0}, "D3 on the treble clef"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.preset) + ": " + c.spoken);
        view.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
        // Looked up after setInstrument, because the children depend on the instrument: string 8,
        // for one, is there on guitar8 but not on bass4.
        QAccessibleInterface* child = childNamed(
            iface,
            QStringLiteral("String %1, fret %2").arg(c.position.string).arg(c.position.fret));
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->text(QAccessible::Description).toStdString(), c.spoken);
    }
}

TEST_F(AccessibleFretboardTest, OnlyTheSkinsFretsAreChildren) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        SCOPED_TRACE(std::string(skin->keyword));
        view.setSkin(*skin);
        // Checking the last fret and the one after it pins the limit from both sides: with a last
        // fret of 19, fret 19 must be found and fret 20 must not.
        const QString last = QStringLiteral("String 1, fret %1").arg(skin->lastFret);
        const QString beyond = QStringLiteral("String 1, fret %1").arg(skin->lastFret + 1);
        EXPECT_NE(childNamed(iface, last), nullptr);
        EXPECT_EQ(childNamed(iface, beyond), nullptr);
    }
}

TEST_F(AccessibleFretboardTest, PressReportsWhatAClickOnThePositionReports) {
    QSignalSpy pressed(&view, &FretboardView::positionPressed);
    for (const bool leftHanded : {false, true}) {
        SCOPED_TRACE(leftHanded ? "left-handed" : "right-handed");
        view.setLeftHanded(leftHanded);
        // Drops the signals of the previous hand, so the count of two below belongs to this pass
        // alone.
        pressed.clear();
        const Position target{4, 5};
        // Found after the hand is set, since the click is aimed at the centre of its rectangle.
        QAccessibleInterface* child = childNamed(iface, QStringLiteral("String 4, fret 5"));
        ASSERT_NE(child, nullptr);
        // The child's rectangle is in screen coordinates and mouseClick wants the widget's own,
        // hence the mapping. The click comes first, so signal 0 is the mouse's and signal 1 the
        // press's.
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.mapFromGlobal(child->rect().center()));
        press(child);
        ASSERT_EQ(pressed.size(), 2);
        EXPECT_EQ(pressed.at(0).at(0).value<Position>(), target);
        EXPECT_EQ(pressed.at(1).at(0).value<Position>(), target);
    }
    // A fretboard that ignores the pointer ignores the press too.
    view.setEnabled(false);
    // The spy still holds the two signals of the last pass. The disabled view must keep the child
    // and its press action, as press() asserts the action is offered; only the signal stays away.
    pressed.clear();
    press(childNamed(iface, QStringLiteral("String 4, fret 5")));
    EXPECT_TRUE(pressed.isEmpty());
}

TEST_F(AccessibleFretboardTest, DescriptionTellsWhereTheBallIs) {
    // Without a marker the description is empty, so the sentence checked below can only come from
    // showMarker.
    EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty());
    view.showMarker({2, 3});
    EXPECT_EQ(iface->text(QAccessible::Description),
              QStringLiteral("The ball marks string 2, fret 3."));
}

TEST(AccessibleNotesCircleTest, ButtonsAreNamedByTheirNotesAndPressLikeAClick) {
    installFactoryOnce();
    NotesCircle circle;
    // Away from the screen's corner, so that a rectangle in local coordinates would not match the
    // global one.
    circle.move(211, 97);
    circle.show();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&circle);
    ASSERT_NE(iface, nullptr);
    QSignalSpy clicks(&circle, &NotesCircle::pitchClassClicked);
    std::vector<QString> names;
    for (int pitchClass = 0; pitchClass < 12; ++pitchClass) {
        SCOPED_TRACE(pitchClass);
        const QString name = spokenPitchClass(pitchClass);
        QAccessibleInterface* child = childNamed(iface, name);
        ASSERT_NE(child, nullptr);
        // The children stand for the circle's real button widgets, so both the object and the
        // rectangle are compared with the button itself.
        EXPECT_EQ(child->object(), circle.button(pitchClass));
        EXPECT_EQ(child->role(), QAccessible::Button);
        const PictureButton* button = circle.button(pitchClass);
        EXPECT_EQ(child->rect(), QRect(button->mapToGlobal(QPoint()), button->size()));
        clicks.clear();
        QTest::mouseClick(circle.button(pitchClass), Qt::LeftButton);
        press(child);
        // One signal from the mouse click and one from the press, both carrying the same pitch
        // class.
        ASSERT_EQ(clicks.size(), 2);
        EXPECT_EQ(clicks.at(0).at(0).toInt(), pitchClass);
        EXPECT_EQ(clicks.at(1).at(0).toInt(), pitchClass);
        names.push_back(name);
    }
    // Words, not signs, and no two alike.
    EXPECT_EQ(spokenPitchClass(1), QStringLiteral("C sharp or D flat"));
    // Sorting brings equal names together, so adjacent_find reaching the end means there are no
    // duplicates.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // A circle out of sight takes no answer.
    circle.hide();
    // The hidden circle still has its named child with a press action; what must be missing is the
    // click signal.
    clicks.clear();
    press(childNamed(iface, spokenPitchClass(4)));
    EXPECT_TRUE(clicks.isEmpty());
}

TEST(AccessibleStaffTest, DescribesTheNoteShownAndWhetherItCanBeWritten) {
    installFactoryOnce();
    StaffView staff;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&staff);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Staff"));
    // The staff offers no children, so what a screen reader learns about the note has to be in the
    // description.
    EXPECT_EQ(iface->childCount(), 0);
    // The octave spoken is the spelling's number plus two: e2 reads E4 and E1 reads E3. The letter
    // may be in either case, and the hint about clicking appears only in the writable rows.
    const struct {
        const char* spelling;
        bool writable;
        const char* description;
    } cases[] = {
        {"", false, "No note is shown."},
        {"e2", false,
         "Treble clef, written an octave above its sound. Shows E4 on the first line."},
        {"E1", false,
         "Treble clef, written an octave above its sound. Shows E3 below the third ledger line "
         "below the staff."},
        {"f3s", false,
         "Treble clef, written an octave above its sound. Shows F sharp 5 on the fifth line."},
        {"c2ff", false,
         "Treble clef, written an octave above its sound. Shows C double flat 4 on the first "
         "ledger line below the staff."},
        {"d2", false,
         "Treble clef, written an octave above its sound. Shows D4 just below the staff."},
        {"b2f", true,
         "Treble clef, written an octave above its sound. Shows B flat 4 on the third line. "
         "Click a line or a space to write a note."},
        {"", true, "No note is shown. Click a line or a space to write a note."},
    };
    // The staff must be visible here, because a hidden one tells nothing of its note, as the end
    // of this test checks.
    staff.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        staff.showNote(c.spelling);
        staff.setWritable(c.writable);
        EXPECT_EQ(iface->text(QAccessible::Description), QString::fromUtf8(c.description));
    }
    // Each clef names itself and counts its own lines; a note above the
    // octave line's start is told as written, with the line.
    const struct {
        // The shift of two octaves holds for these clefs too: b-1 reads B1. Under an 8va line the
        // place is counted an octave lower than the name: C6 is drawn where C5 stands, just above
        // the bass clef's fourth ledger line, B4.
        const char* preset;
        const char* spelling;
        const char* description;
    } clefs[] = {
        {"bass5", "b-1",
         "Bass clef, written an octave above its sound. Shows B1 below the second ledger line "
         "below the staff."},
        {"bass4", "a1",
         "Bass clef, written an octave above its sound. Shows A3 on the fifth line."},
        {"bass6", "c4",
         "Bass clef, written an octave above its sound. Shows C6 under an 8va line, above the "
         "fourth ledger line above the staff."},
        {"ukulele", "c2", "Treble clef. Shows C4 on the first ledger line below the staff."},
        {"ukulele", "a3", "Treble clef. Shows A5 on the first ledger line above the staff."},
        {"guitar8", "f0s",
         "Treble clef, written an octave above its sound. Shows F sharp 2 below the sixth "
         "ledger line below the staff."},
        {"guitar8", "e5",
         "Treble clef, written an octave above its sound. Shows E7 under an 8va line, on the "
         "third ledger line above the staff."},
        {"guitar7", "c3",
         "Treble clef, written an octave above its sound. Shows C5 in the third space."},
    };
    // Keeps the hint about clicking out of the descriptions in this table.
    staff.setWritable(false);
    for (const auto& c : clefs) {
        SCOPED_TRACE(c.description);
        staff.setInstrument(makeInstrument({c.preset, {}, 0, 0}));
        staff.showNote(c.spelling);
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.description);
    }
    // A staff with an octave line tells how its notes are written.
    staff.setWritable(true);
    // With no note shown, the description is the fixed sentence and the hints, so the octave
    // line's hint is the only part that varies with the instrument.
    staff.showNote({});
    for (const char* preset : {"bass6", "guitar8", "guitar", "ukulele"}) {
        SCOPED_TRACE(preset);
        staff.setInstrument(makeInstrument({preset, {}, 0, 0}));
        // True for bass6 and guitar8. The comparison goes through string_view so that the text is
        // compared, not the pointers.
        const bool ottava =
            std::string_view(preset) != "guitar" && std::string_view(preset) != "ukulele";
        EXPECT_EQ(iface->text(QAccessible::Description).toStdString(),
                  std::string("No note is shown. Click a line or a space to write a note.") +
                      (ottava ? " Past the highest plain note, the pointer and the Up key write "
                                "higher notes under an 8va line."
                              : ""));
    }
    staff.setWritable(false);
    staff.setInstrument(Instrument::standardGuitar());

    // Hidden, it may hold a question whose answer it is (Name note).
    staff.showNote("a3");
    staff.setWritable(false);
    staff.hide();
    // Visible, a3 would read as A5; hidden, the text must be the same as for an empty staff.
    EXPECT_EQ(iface->text(QAccessible::Description), QStringLiteral("No note is shown."));
}

TEST(AccessibleNoteWordsTest, SpellingsAreSpokenInWords) {
    // The octave is not spoken, and the minus in b-1f belongs to it, not to the sign. Text that is
    // no spelling, such as an unknown letter (h2) or an unknown sign (c2x), gives empty words, not
    // an error.
    const struct {
        const char* spelling;
        const char* spoken;
    } cases[] = {
        {"c3", "C"},
        {"g1s", "G sharp"},
        {"a4f", "A flat"},
        {"f2ss", "F double sharp"},
        {"B1ff", "B double flat"},
        {"b-1f", "B flat"},
        {"f0s", "F sharp"},
        {"", ""},
        {"h2", ""},
        {"c9", ""},
        {"c2x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spelling);
        EXPECT_EQ(spokenSpelling(c.spelling), QString::fromUtf8(c.spoken));
    }
    // Pitch classes run from 0 to 11, so these are the nearest values outside on either side.
    EXPECT_TRUE(spokenPitchClass(-1).isEmpty());
    EXPECT_TRUE(spokenPitchClass(12).isEmpty());
    EXPECT_TRUE(spokenWrittenNote("c9").isEmpty());
    // The clef argument sets the clef's name and may be left out, which gives the treble clef, as
    // the next line shows.
    EXPECT_EQ(spokenWrittenNote("b-1", Clef::Bass), QStringLiteral("B1 on the bass clef"));
    EXPECT_EQ(spokenWrittenNote("f0s"), QStringLiteral("F sharp 2 on the treble clef"));
    // One octave below the b-1 that is still read above, so this pins the lower end.
    EXPECT_TRUE(spokenWrittenNote("b-2").isEmpty());
    EXPECT_TRUE(spokenWrittenPitch(-1).isEmpty());
}

// Whether the change reaches a screen reader needs a running bridge (the
// offscreen platform has none); here, that the text is what it reads.
TEST(AccessibleAnnouncementTest, TheBannerIsNamedByWhatItAnnounces) {
    QWidget banner;
    // The repeated text checks that announcing the same words twice keeps the name, and the empty
    // one that the previous words are cleared.
    for (const char* text : {"Correct!", "Correct!", "Try Again.", ""}) {
        SCOPED_TRACE(text);
        announce(&banner, QString::fromUtf8(text));
        EXPECT_EQ(banner.accessibleName(), QString::fromUtf8(text));
    }
}

} // namespace
