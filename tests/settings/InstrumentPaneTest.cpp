// The Instrument tab: its edits reach the edited value and the Options
// page, Cancel takes them back, and the string boxes follow the instrument.
#include "settings/InstrumentPane.h"
#include "SettingsPrinting.h"
#include "model/RangePreset.h"
#include "settings/NoteSpin.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace kelvaro;

namespace {

int presetIndex(std::string_view keyword) {
    const auto presets = instrumentPresets();
    for (std::size_t i = 0; i < presets.size(); ++i)
        if (presets[i].keyword == keyword)
            return static_cast<int>(i);
    return -1;
}

class InstrumentPaneTest : public ::testing::Test {
public: // the cases' edits reach the fixture's helpers
    InstrumentPane& pane() { return *dialog.page()->instrumentPane(); }
    PreferencesPage& page() { return *dialog.page(); }
    // A pick from a list by the user (activated), not by code.
    static void pick(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    void pickPreset(std::string_view keyword) { pick(pane().presetList(), presetIndex(keyword)); }
    void pickCustom() { pick(pane().presetList(), pane().customIndex()); }
    QStringList shownStringBoxes() {
        QStringList names;
        for (int stringNo = 1; stringNo <= Settings::StringCount; ++stringNo)
            if (page().stringBox(stringNo)->isVisibleTo(&page()))
                names << page().stringBox(stringNo)->text();
        return names;
    }
    Settings lastEdit() const { return edits.last().at(0).value<Settings>(); }

    PreferencesDialog dialog;
    QSignalSpy edits{&dialog, &PreferencesDialog::settingsEdited};
};

// Each edit is previewed once, with what the tab shows; Cancel puts the
// instrument the dialog opened with back on the tab and in the value.
TEST_F(InstrumentPaneTest, EditsReachTheSettingsAndCancelTakesThemBack) {
    const struct {
        const char* name;
        std::function<void(InstrumentPaneTest&)> edit;
        InstrumentChoice expected;
    } cases[] = {
        {"a preset", [](InstrumentPaneTest& t) { t.pickPreset("bass5"); }, {"bass5", {}, 0, 0}},
        {"a custom low string",
         [](InstrumentPaneTest& t) {
             t.pickCustom();
             t.pane().openNoteEdit(6)->setValue(38); // D2
         },
         {"custom", {64, 59, 55, 50, 45, 38}, 0, 0}},
        {"a seventh string, a fourth below the sixth",
         [](InstrumentPaneTest& t) {
             t.pickCustom();
             t.pane().stringCountEdit()->setValue(7);
         },
         {"custom", {64, 59, 55, 50, 45, 40, 35}, 0, 0}},
        {"a custom tuning from a preset keeps its frets",
         [](InstrumentPaneTest& t) {
             t.pickPreset("guitar7");
             t.pickCustom();
             t.pane().stringCountEdit()->setValue(5);
         },
         {"custom", {64, 59, 55, 50, 45}, 24, 0}},
        {"frets",
         [](InstrumentPaneTest& t) { t.pane().fretsEdit()->setValue(24); },
         {"guitar", {}, 24, 0}},
        {"a capo",
         [](InstrumentPaneTest& t) { t.pane().capoEdit()->setValue(3); },
         {"guitar", {}, 0, 3}},
        {"a preset after a fret count brings its own",
         [](InstrumentPaneTest& t) {
             t.pane().fretsEdit()->setValue(20);
             t.pickPreset("ukulele");
         },
         {"ukulele", {}, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Settings opened;
        dialog.setSettings(opened);
        dialog.open();
        edits.clear();
        c.edit(*this);
        ASSERT_FALSE(edits.isEmpty());
        EXPECT_EQ(lastEdit().instrument, c.expected);
        EXPECT_EQ(dialog.settings().instrument, c.expected);
        dialog.reject();
        EXPECT_EQ(dialog.settings(), opened);
        EXPECT_EQ(pane().presetList()->currentIndex(), presetIndex("guitar"));
        EXPECT_FALSE(pane().openNoteEdit(1)->isEnabled());
        EXPECT_EQ(shownStringBoxes().size(), 6);
    }
}

// One preview for one change: the pane's own moves of its other controls
// are not edits of their own.
TEST_F(InstrumentPaneTest, APresetIsOneEdit) {
    dialog.setSettings(Settings{});
    dialog.open();
    pickPreset("guitar8");
    EXPECT_EQ(edits.size(), 1);
}

// As many boxes as strings, each named by its open note in the user's
// style; "High" and "Low" tell an outer string from another of its name,
// where the outer strings are the highest and the lowest.
TEST_F(InstrumentPaneTest, TheOptionsPageShowsTheInstrumentsStrings) {
    const struct {
        const char* preset;
        Settings::NoteNames style;
        QStringList boxes;
    } cases[] = {
        {"bass4", Settings::NoteNames::English, {"1st (G)", "2nd (D)", "3rd (A)", "4th (E)"}},
        {"guitar",
         Settings::NoteNames::German,
         {"1st (High E)", "2nd (H)", "3rd (G)", "4th (D)", "5th (A)", "6th (Low E)"}},
        {"guitar-half-step-down",
         Settings::NoteNames::English,
         {"1st (High E♭)", "2nd (B♭)", "3rd (G♭)", "4th (D♭)", "5th (A♭)", "6th (Low E♭)"}},
        {"guitar7",
         Settings::NoteNames::Solfege,
         {"1st (High Mi)", "2nd (Si)", "3rd (Sol)", "4th (Re)", "5th (La)", "6th (Mi)",
          "7th (Low Si)"}},
        {"guitar-drop-d",
         Settings::NoteNames::English,
         {"1st (E)", "2nd (B)", "3rd (G)", "4th (D)", "5th (A)", "6th (Low D)"}},
        {"guitar8",
         Settings::NoteNames::English,
         {"1st (High E)", "2nd (B)", "3rd (G)", "4th (D)", "5th (A)", "6th (E)", "7th (B)",
          "8th (F♯)"}},
        {"ukulele", Settings::NoteNames::English, {"1st (A)", "2nd (E)", "3rd (C)", "4th (G)"}},
        {"ukulele-low-g",
         Settings::NoteNames::English,
         {"1st (A)", "2nd (E)", "3rd (C)", "4th (G)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        Settings s;
        s.instrument.preset = c.preset;
        s.display.noteNames = c.style;
        dialog.setSettings(s);
        EXPECT_EQ(shownStringBoxes(), c.boxes);
    }
}

// The Options page follows the tab while the dialog is open: the boxes, the
// frets up to the neck's last and from the capo, the range preset on the
// new neck, and Ok counting the instrument's strings.
TEST_F(InstrumentPaneTest, TheOptionsPageFollowsTheInstrumentBeingEdited) {
    Settings s; // the classical picture, which ends at fret 19
    s.rangeIndex = 0;
    s.highFret = 19;
    dialog.setSettings(s);
    dialog.open();
    EXPECT_EQ(page().highFretEdit()->maximum(), 19);
    EXPECT_EQ(page().highFretEdit()->value(), 19);

    pickPreset("guitar8");
    EXPECT_EQ(shownStringBoxes().size(), 8);
    EXPECT_EQ(page().highFretEdit()->maximum(), 24);
    EXPECT_EQ(lastEdit().highFret, 24) << "the whole neck of the new instrument";

    pane().capoEdit()->setValue(5);
    EXPECT_EQ(page().lowFretEdit()->minimum(), 5);
    pick(page().rangeList(), 2); // "1st position": above the capo
    EXPECT_EQ(lastEdit().lowFret, 5);
    EXPECT_EQ(lastEdit().highFret, 9);

    // Only the eighth string left: still a string to ask.
    for (int stringNo = 1; stringNo <= 7; ++stringNo)
        page().stringBox(stringNo)->setChecked(false);
    EXPECT_TRUE(page().okButton()->isEnabled());
    EXPECT_EQ(lastEdit().strings,
              (std::array<bool, 8>{false, false, false, false, false, false, false, true}));
    page().stringBox(8)->setChecked(false);
    EXPECT_FALSE(page().okButton()->isEnabled());
    // Back to four strings, whose boxes are all clear.
    pickPreset("bass4");
    EXPECT_EQ(shownStringBoxes().size(), 4);
    EXPECT_FALSE(page().okButton()->isEnabled());
}

// A note is shown and typed in the user's style, and as a tuner writes it.
TEST(NoteSpin, ShowsAndReadsNotesInTheNameStyle) {
    const struct {
        Settings::NoteNames style;
        const char* typed;
        int midi;
        const char* shown;
    } cases[] = {
        {Settings::NoteNames::English, "E2", 40, "E2"},
        {Settings::NoteNames::English, "a#1", 34, "A♯1"},
        {Settings::NoteNames::English, "Bb1", 34, "A♯1"},
        {Settings::NoteNames::German, "H1", 35, "H1"},
        {Settings::NoteNames::Solfege, "Fa#2", 42, "Fa♯2"},
        {Settings::NoteNames::Solfege, "sol3", 55, "Sol3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        NoteSpin spin;
        spin.setNameStyle(c.style);
        spin.setValue(60);
        spin.selectAll();
        QTest::keyClicks(&spin, QString::fromUtf8(c.typed));
        spin.interpretText();
        EXPECT_EQ(spin.value(), c.midi);
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.shown));
    }
    NoteSpin spin;
    spin.setValue(35);
    spin.setNameStyle(Settings::NoteNames::German);
    EXPECT_EQ(spin.text(), QStringLiteral("H1")) << "a new style names the note anew";
}

} // namespace
