/*
 * Drives the preferences dialog through its own controls and checks what it shows, what it reports
 * and how it ends. A Settings value goes in through setSettings; clicks and picks on the page then
 * come out both as settingsEdited signals and from settings(), while openedWith() keeps the value
 * that went in. Most tests share a fixture holding one dialog and two signal spies, so a test that
 * loops over cases has to set the dialog again and clear the spies it counts. List picks go
 * through a helper, because changing a list's index by code does not count as a user's choice.
 */
#include "settings/PreferencesDialog.h"
#include "SettingsPrinting.h"
#include "model/RangePreset.h"
#include "settings/DisplayPane.h"
#include "settings/PracticePane.h"
#include "settings/PreferencesPage.h"
#include "settings/SoundPane.h"
#include "views/DrillTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;

namespace {

// The electric guitar, a custom range, every option that differs from the
// factory choices.
Settings customSettings() {
    // The tests lean on these values: left-handed is on, so a click turns it off, and the low fret
    // 6 differs from the low fret of every preset tried.
    Settings s;
    s.skin = "fender";
    s.rangeIndex = RangePreset::CustomIndex;
    s.drillMode = 5;
    s.drillType = 3;
    s.lowFret = 6;
    // Fits the electric guitar's 22 frets but not the classical board's 19, so a test that changes
    // the skin has to lower it as well.
    s.highFret = 21;
    s.options = {true, true, true, true, true, false, false};
    // Indexed from 0 while the string boxes count from 1: strings[2] belongs to stringBox(3) and
    // is off here.
    s.strings = {true, true, false, false, true, true};
    s.practice = {true, false, false, Settings::Spellings::Common};
    s.display.fretNumbers = false;
    s.sound = {true, 35, Settings::Voice::Steel, false, true, false};
    return s;
}

// GoogleTest builds a new fixture for each TEST_F, so no dialog state or recorded signal passes
// from one test to the next.
class PreferencesDialogTest : public ::testing::Test {
protected:
    PreferencesPage& page() { return *dialog.page(); }
    // Waits until the window is on screen, so that focus and mouse events have a shown dialog to
    // land on. A failed ASSERT returns from this helper only; the calling test goes on.
    void open() {
        dialog.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    }
    // A pick from a list by the user (activated), not by code.
    static void pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    // Needs at least one recorded report, since last() on an empty list is not allowed; call it
    // after an edit or an asserted count.
    Settings lastEdit() const { return edits.last().at(0).value<Settings>(); }

    // Must be declared before the spies: members are built in this order and destroyed in reverse,
    // so the dialog exists for as long as they watch it.
    PreferencesDialog dialog;
    QSignalSpy edits{&dialog, &PreferencesDialog::settingsEdited};
    QSignalSpy finished{&dialog, &QDialog::finished};
};

TEST_F(PreferencesDialogTest, ShowsTheValueItIsGivenAndReadsItBack) {
    Settings wholeBoard;
    // Preset 0 spans the whole board, so the high fret below has to be this skin's last one, 19,
    // for value and preset to agree.
    wholeBoard.rangeIndex = 0;
    wholeBoard.highFret = 19;
    wholeBoard.drillType = 4;
    wholeBoard.setOption(Settings::LeftHanded, true);
    wholeBoard.strings = {false, false, false, false, false, true};
    const struct {
        const char* name;
        Settings settings;
        int lastFret;
    } cases[] = {
        {"factory", Settings{}, 19},
        {"custom range on the electric guitar", customSettings(), 22},
        {"whole fretboard, left-handed, one string", wholeBoard, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.setSettings(c.settings);
        EXPECT_EQ(dialog.settings(), c.settings);
        // setSettings also moves the value that Cancel goes back to.
        EXPECT_EQ(dialog.openedWith(), c.settings);
        // The fret edits belong to the user only under the custom range; under a preset they just
        // show its frets.
        const bool custom = c.settings.rangeIndex == RangePreset::CustomIndex;
        for (QSpinBox* edit : {page().lowFretEdit(), page().highFretEdit()}) {
            EXPECT_EQ(edit->maximum(), c.lastFret);
            EXPECT_EQ(edit->isEnabled(), custom);
        }
        EXPECT_EQ(page().drillModeList()->currentText(),
                  DrillTexts::modeName(c.settings.drillMode));
        EXPECT_EQ(page().drillTypeList()->currentText(),
                  DrillTexts::typeName(c.settings.drillType));
        EXPECT_EQ(page().descriptionLabel()->text(), DrillTexts::description(c.settings.drillType));
        EXPECT_TRUE(page().okButton()->isEnabled());
    }
    EXPECT_EQ(edits.count(), 0); // filling the controls is no edit
}

TEST_F(PreferencesDialogTest, RangePresetsFillAndLockTheFretEdits) {
    ASSERT_EQ(page().rangeList()->count(), RangePreset::Count);
    EXPECT_EQ(page().rangeList()->itemText(RangePreset::CustomIndex), "Custom");
    // Preset 0 is tried with both skins because its high end follows the board: 19 frets on the
    // classical, 22 on the electric guitar.
    const struct {
        const char* skin;
        int index;
        int low;
        int high;
    } cases[] = {
        {"classical", 0, 0, 19}, {"fender", 0, 0, 22},    {"classical", 1, 0, 12},
        {"classical", 2, 0, 4},  {"classical", 3, 2, 5},  {"classical", 4, 4, 7},
        {"classical", 5, 5, 8},  {"classical", 6, 7, 10}, {"fender", 7, 9, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.skin) + " " + std::to_string(c.index));
        Settings start = customSettings(); // 6..21, unlocked
        start.skin = c.skin;
        // 19 exists on both boards, so the starting value is valid for either skin.
        start.highFret = 19;
        dialog.setSettings(start);
        // Drops the reports of the previous case, so the count below is for this pick alone.
        edits.clear();
        pick(page().rangeList(), c.index);
        EXPECT_EQ(page().lowFretEdit()->value(), c.low);
        EXPECT_EQ(page().highFretEdit()->value(), c.high);
        EXPECT_FALSE(page().lowFretEdit()->isEnabled());
        EXPECT_FALSE(page().highFretEdit()->isEnabled());
        // The pick changes the index and may move both fret edits, yet only one report may leave
        // the dialog, already holding all three values.
        ASSERT_EQ(edits.count(), 1);
        EXPECT_EQ(lastEdit().rangeIndex, c.index);
        EXPECT_EQ(lastEdit().lowFret, c.low);
        EXPECT_EQ(lastEdit().highFret, c.high);
    }
    // "Custom" keeps the frets shown and lets the user change them.
    pick(page().rangeList(), RangePreset::CustomIndex);
    EXPECT_TRUE(page().lowFretEdit()->isEnabled());
    EXPECT_TRUE(page().highFretEdit()->isEnabled());
    // 9 and 12 were left by the last case, preset 7.
    EXPECT_EQ(dialog.settings().lowFret, 9);
    EXPECT_EQ(dialog.settings().highFret, 12);
}

TEST_F(PreferencesDialogTest, TheHighFretRuleAndTheChoicesOkRefuses) {
    dialog.setSettings(customSettings());
    open();
    // The high fret comes down to 12 before the low one goes up to 9, giving a valid 9..12.
    // Setting the high fret to 7 then crosses the low one, which falls to 0 instead of staying at
    // 9.
    page().highFretEdit()->setValue(12);
    page().lowFretEdit()->setValue(9);
    page().highFretEdit()->setValue(7); // below the low fret
    EXPECT_EQ(page().lowFretEdit()->value(), 0);
    EXPECT_TRUE(page().okButton()->isEnabled());

    page().lowFretEdit()->setValue(10); // nothing watches the low fret...
    EXPECT_EQ(page().highFretEdit()->value(), 7);
    EXPECT_FALSE(page().okButton()->isEnabled()); // ...but Ok will not take it
    EXPECT_EQ(page().okNote()->text(), "The low fret is above the high fret.");
    // The edit shows 10 while the value read still has a low fret that goes with the high fret of
    // 7.
    EXPECT_EQ(dialog.settings().lowFret, 0); // and no reader gets it
    page().lowFretEdit()->setValue(3);
    EXPECT_TRUE(page().okButton()->isEnabled());
    EXPECT_TRUE(page().okNote()->text().isEmpty());

    for (int stringNo = 1; stringNo <= 6; ++stringNo)
        page().stringBox(stringNo)->setChecked(false);
    // Strings 1, 2, 5 and 6 were on at the start, so the loop leaves none chosen.
    EXPECT_FALSE(page().okButton()->isEnabled());
    EXPECT_EQ(page().okNote()->text(), "Choose at least one string.");
    // With no box checked the value read names all six strings, not the empty set and not string
    // 6, the last one to be unchecked.
    EXPECT_EQ(dialog.settings().stringSet(), "123456");
    page().stringBox(5)->setChecked(true);
    // A disabled button ignores the click, so both refusals above have to be cleared first: the
    // low fret is back at 3, under 7, and string 5 is chosen.
    QTest::mouseClick(page().okButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    const Settings accepted = dialog.settings();
    EXPECT_EQ(accepted.stringSet(), "5");
    EXPECT_EQ(accepted.lowFret, 3);
    EXPECT_EQ(accepted.highFret, 7);
}

// What the main window previews arrives once per change, with the whole
// edited value.
TEST_F(PreferencesDialogTest, EveryChangeByTheUserIsReportedOnce) {
    using Change = std::function<void(PreferencesPage&)>;
    using Effect = std::function<void(Settings&)>;
    // Each case pairs an action on a control with the same change made directly to a Settings
    // value. Comparing whole values also catches a control that alters a field it should leave
    // alone.
    const struct {
        const char* name;
        Change change;
        Effect effect;
    } cases[] = {
        {"left-handed", [](PreferencesPage& p) { p.optionBox(Settings::LeftHanded)->click(); },
         [](Settings& s) { s.setOption(Settings::LeftHanded, false); }},
        {"white staff", [](PreferencesPage& p) { p.optionBox(Settings::WhiteStaff)->click(); },
         [](Settings& s) { s.setOption(Settings::WhiteStaff, false); }},
        {"shake", [](PreferencesPage& p) { p.optionBox(Settings::Shake)->click(); },
         [](Settings& s) { s.setOption(Settings::Shake, true); }},
        {"drill type", [](PreferencesPage& p) { pick(p.drillTypeList(), 0); },
         [](Settings& s) { s.drillType = 0; }},
        {"drill mode", [](PreferencesPage& p) { pick(p.drillModeList(), 1); },
         [](Settings& s) { s.drillMode = 1; }},
        {"a string", [](PreferencesPage& p) { p.stringBox(3)->click(); },
         [](Settings& s) { s.strings[2] = true; }},
        {"low fret", [](PreferencesPage& p) { p.lowFretEdit()->stepUp(); },
         [](Settings& s) { s.lowFret = 7; }},
        {"high fret under the low fret", [](PreferencesPage& p) { p.highFretEdit()->setValue(4); },
         [](Settings& s) {
             s.highFret = 4;
             // The new high fret 4 is under the low fret 6, so the low one falls to 0 within the
             // same report.
             s.lowFret = 0;
         }},
        {"range preset", [](PreferencesPage& p) { pick(p.rangeList(), 3); },
         [](Settings& s) {
             // A preset stores its frets beside its index: number 3 writes 2 and 5 over the custom
             // 6 and 21.
             s.rangeIndex = 3;
             s.lowFret = 2;
             s.highFret = 5;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialog.setSettings(customSettings());
        edits.clear();
        c.change(page());
        Settings expected = customSettings();
        c.effect(expected);
        ASSERT_EQ(edits.count(), 1);
        EXPECT_EQ(lastEdit(), expected);
        EXPECT_EQ(dialog.settings(), expected);
        // Editing must not move the starting value, or Cancel would have nothing to go back to.
        EXPECT_EQ(dialog.openedWith(), customSettings());
    }
}

TEST_F(PreferencesDialogTest, TheDescriptionFollowsTheDrillType) {
    for (int type = 0; type < DrillTypeCount; ++type) {
        SCOPED_TRACE(type);
        pick(page().drillTypeList(), type);
        EXPECT_EQ(page().descriptionLabel()->text(), DrillTexts::description(type));
        // The comparison above would also pass if both texts were empty, so that is ruled out
        // separately.
        EXPECT_FALSE(page().descriptionLabel()->text().isEmpty());
    }
}

TEST_F(PreferencesDialogTest, OkKeepsTheEditsCancelAndCloseGoBack) {
    const Settings original = customSettings();
    // The close button has to end as a rejection, just like Cancel, so its edits are dropped too.
    const struct {
        const char* name;
        std::function<void(PreferencesDialog&)> end;
        int result;
    } cases[] = {
        {"Ok",
         [](PreferencesDialog& d) { QTest::mouseClick(d.page()->okButton(), Qt::LeftButton); },
         QDialog::Accepted},
        {"Cancel",
         [](PreferencesDialog& d) { QTest::mouseClick(d.page()->cancelButton(), Qt::LeftButton); },
         QDialog::Rejected},
        {"close button", [](PreferencesDialog& d) { d.close(); }, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ok leaves its edits in the dialog, so each case puts the original value back before
        // opening.
        dialog.setSettings(original);
        open();
        finished.clear();
        page().optionBox(Settings::LeftHanded)->click();
        pick(page().drillTypeList(), 4);
        page().stringBox(1)->click();
        // The last report is the full value after all three edits, and so exactly what Ok must
        // leave in settings().
        const Settings edited = lastEdit();
        c.end(dialog);
        EXPECT_FALSE(dialog.isVisible());
        ASSERT_EQ(finished.count(), 1);
        EXPECT_EQ(finished.at(0).at(0).toInt(), c.result);
        EXPECT_EQ(dialog.openedWith(), original);
        if (c.result == QDialog::Accepted) {
            EXPECT_EQ(dialog.settings(), edited);
        } else {
            // Nothing read from the dialog afterwards carries the cancelled edits.
            EXPECT_EQ(dialog.settings(), original);
            // The controls go back too, not just the value: left-handed is on again and the
            // description is that of the original drill type, 3.
            EXPECT_TRUE(page().optionBox(Settings::LeftHanded)->isChecked());
            EXPECT_EQ(page().descriptionLabel()->text(), DrillTexts::description(3));
        }
    }
}

// The tabs of the second settings file edit their own choices, one report
// per change, and Cancel takes them back like any other.
TEST_F(PreferencesDialogTest, TheOtherTabsEditTheirChoices) {
    // List rows stand for enum values: row 2 of the answer pause is UntilInput, row 1 of the
    // spellings is Common and row 3 of the instruments is Electric.
    const struct {
        const char* name;
        std::function<void(PreferencesPage&)> change;
        std::function<void(Settings&)> expected;
    } cases[] = {
        {"focus on weak spots", [](PreferencesPage& p) { p.practicePane()->focusBox()->click(); },
         [](Settings& s) { s.practice.focusOnWeakSpots = true; }},
        {"show the answer", [](PreferencesPage& p) { p.practicePane()->showAnswerBox()->click(); },
         [](Settings& s) { s.practice.showAnswer = false; }},
        {"answer until a click",
         [](PreferencesPage& p) { pick(p.practicePane()->answerPauseList(), 2); },
         [](Settings& s) { s.practice.answerPause = Settings::AnswerPause::UntilInput; }},
        {"show names", [](PreferencesPage& p) { p.practicePane()->showNamesBox()->click(); },
         [](Settings& s) { s.practice.showNames = false; }},
        {"common spellings", [](PreferencesPage& p) { pick(p.practicePane()->spellingsList(), 1); },
         [](Settings& s) { s.practice.spellings = Settings::Spellings::Common; }},
        {"fret numbers", [](PreferencesPage& p) { p.displayPane()->fretNumbersBox()->click(); },
         [](Settings& s) { s.display.fretNumbers = false; }},
        {"sound off", [](PreferencesPage& p) { p.soundPane()->enabledBox()->click(); },
         [](Settings& s) { s.sound.enabled = false; }},
        {"volume", [](PreferencesPage& p) { p.soundPane()->volumeSlider()->setValue(20); },
         [](Settings& s) { s.sound.volume = 20; }},
        {"electric voice", [](PreferencesPage& p) { pick(p.soundPane()->instrumentList(), 3); },
         [](Settings& s) { s.sound.voice = Settings::Voice::Electric; }},
        {"play questions", [](PreferencesPage& p) { p.soundPane()->playQuestionBox()->click(); },
         [](Settings& s) { s.sound.playQuestion = true; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from the factory choices, so each click flips a known default; the sound, for
        // example, is on and goes off.
        dialog.setSettings(Settings{});
        open();
        edits.clear();
        c.change(page());
        Settings expected;
        c.expected(expected);
        ASSERT_EQ(edits.count(), 1);
        EXPECT_EQ(lastEdit(), expected);
        // Cancelling ends every case, which shows that edits on these tabs are taken back as well.
        QTest::mouseClick(page().cancelButton(), Qt::LeftButton);
        EXPECT_EQ(dialog.settings(), Settings{});
    }
    // With the sound off its other choices stay as they are but are locked.
    dialog.setSettings(Settings{});
    // Cancel has closed the dialog by now, but click() needs only an enabled button, not a visible
    // one.
    page().soundPane()->enabledBox()->click();
    EXPECT_FALSE(page().soundPane()->volumeSlider()->isEnabled());
    EXPECT_EQ(dialog.settings().sound.volume, Settings{}.sound.volume);
    // The answer's time is locked while no answer is shown.
    Settings hidden;
    hidden.practice.showAnswer = false;
    hidden.practice.answerPause = Settings::AnswerPause::FourSeconds;
    dialog.setSettings(hidden);
    EXPECT_FALSE(page().practicePane()->answerPauseList()->isEnabled());
    // Row 1 is FourSeconds: a locked list still shows the stored choice, so it is there again once
    // answers are shown.
    EXPECT_EQ(page().practicePane()->answerPauseList()->currentIndex(), 1);
    page().practicePane()->showAnswerBox()->click();
    EXPECT_TRUE(page().practicePane()->answerPauseList()->isEnabled());
}

TEST_F(PreferencesDialogTest, EscapeAndEnterDoNotCloseIt) {
    open();
    // A plain QDialog rejects on Escape and presses its default button on Enter. Keys that a
    // control does not use travel up to its parents, so they are tried on the dialog and on
    // several kinds of control.
    QWidget* targets[] = {&dialog, page().okButton(), page().cancelButton(), page().lowFretEdit(),
                          page().drillTypeList()};
    for (QWidget* target : targets) {
        SCOPED_TRACE(target->objectName().toStdString());
        target->setFocus();
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(target, key);
        EXPECT_TRUE(dialog.isVisible());
    }
    EXPECT_EQ(finished.count(), 0);
}

// A keyboard user turns the tabs as in any tabbed dialog, from wherever
// the focus is, round the ends; the edits the keys land on keep theirs.
TEST_F(PreferencesDialogTest, ControlTabTurnsTheTabsFromAnyControl) {
    open();
    QTabBar* tabs = page().tabBar();
    const int count = tabs->count();
    ASSERT_GT(count, 2);
    // Qt delivers Shift+Tab as Key_Backtab, so that is the key to send for turning the tabs
    // backwards.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    } keys[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 1},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
        {Qt::Key_PageUp, Qt::ControlModifier, -1},
    };
    QWidget* targets[] = {&dialog, page().okButton(), page().drillTypeList()};
    for (QWidget* target : targets)
        for (const auto& k : keys) {
            SCOPED_TRACE(target->objectName().toStdString() + " " + std::to_string(k.key));
            // Puts the dialog's own cases at the end where the step has to wrap: forwards from the
            // last tab to 0, backwards from 0 to the last.
            tabs->setCurrentIndex(k.step > 0 ? count - 1 : 0);
            if (target != &dialog)
                tabs->setCurrentIndex(0); // its control shows on the first tab
            target->setFocus();
            const int before = tabs->currentIndex();
            QTest::keyClick(target, k.key, k.modifiers);
            // Adding count keeps the left side from going negative, as -1 % count is -1 in C++.
            // From tab 0 a step of -1 gives count - 1.
            EXPECT_EQ(tabs->currentIndex(), (before + k.step + count) % count);
        }
    const int type = page().drillTypeList()->currentIndex();
    // The list sits on the first tab, and a control on a hidden tab cannot take the focus.
    tabs->setCurrentIndex(0);
    page().drillTypeList()->setFocus();
    QTest::keyClick(page().drillTypeList(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(page().drillTypeList()->currentIndex(), type);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(PreferencesDialogTest, AFixedSizeWindowWithOnlyACloseButton) {
    EXPECT_EQ(dialog.windowTitle(), "Kelvaro Preferences");
    EXPECT_EQ(dialog.size(),
              QSize(PreferencesDialog::ClientWidth, PreferencesDialog::ClientHeight));
    // Equal minimum and maximum sizes are what stops the user from resizing the window.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint); // the platform adds no buttons of its own
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::FramelessWindowHint);
}

// A window manager may offer minimise for every window and minimise the
// owner with the dialog; nothing may stay hidden.
TEST(PreferencesDialogMinimise, TheDialogAndItsOwnerComeStraightBack) {
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // The owner is its parent and deletes it, so the test has no delete of its own.
    auto* dialog = new PreferencesDialog(&owner);
    dialog->open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    // Both windows are minimised, as a window manager might do it; the | keeps their other state
    // flags.
    owner.setWindowState(owner.windowState() | Qt::WindowMinimized);
    dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
    // Polls while events are processed, because the windows may come back only after the event
    // loop has run.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isMinimized() && !owner.isMinimized(); }));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->size(),
              QSize(PreferencesDialog::ClientWidth, PreferencesDialog::ClientHeight));
}

TEST_F(PreferencesDialogTest, TheMarginDragsTheDialog) {
    open();
    const QPoint start = dialog.pos();
    // x = 2 lies in the dialog's own margin, left of the page.
    QTest::mousePress(&dialog, Qt::LeftButton, {}, {2, 200});
    // The move is built by hand to carry the held left button; a move has no button of its own,
    // hence NoButton. From (2, 200) to (32, 220) is the offset (30, 20) expected below.
    QMouseEvent move(QEvent::MouseMove, QPointF(32, 220), dialog.mapToGlobal(QPointF(32, 220)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::LeftButton, {}, {32, 220});
    EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
    // A press on the page does not drag.
    QTest::mousePress(&page(), Qt::LeftButton, {}, {100, 300});
    EXPECT_EQ(dialog.pos(), start + QPoint(30, 20));
}

} // namespace
