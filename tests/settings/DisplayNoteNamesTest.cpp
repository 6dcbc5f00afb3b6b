// The Display tab chooses how notes are named: each entry of its list is
// the style of the same place in Settings::NoteNames, both ways.
#include "settings/DisplayPane.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(DisplayNoteNames, ShowsAndReadsEveryStyle) {
    const struct {
        Settings::NoteNames style;
        const char* shownWith; // a word of the entry the list shows
    } cases[] = {
        {Settings::NoteNames::English, "B"},
        {Settings::NoteNames::German, "H"},
        {Settings::NoteNames::Solfege, "Do"},
    };
    DisplayPane pane;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shownWith);
        Settings shown;
        shown.display.noteNames = c.style;
        pane.showChoices(shown);
        EXPECT_TRUE(pane.noteNamesList()->currentText().split(u' ').contains(
            QString::fromLatin1(c.shownWith)));
        Settings read;
        read.display.noteNames = c.style == Settings::NoteNames::English
                                     ? Settings::NoteNames::Solfege
                                     : Settings::NoteNames::English;
        pane.readChoices(read);
        EXPECT_EQ(read.display.noteNames, c.style);
    }
}

TEST(DisplayNoteNames, APickIsAnEditAndShowingIsNot) {
    DisplayPane pane;
    QSignalSpy edits(&pane, &ChoicesPane::edited);
    Settings german;
    german.display.noteNames = Settings::NoteNames::German;
    pane.showChoices(german);
    EXPECT_EQ(edits.count(), 0);
    pane.noteNamesList()->setCurrentIndex(2);
    Q_EMIT pane.noteNamesList()->activated(2);
    EXPECT_EQ(edits.count(), 1);
    Settings read;
    pane.readChoices(read);
    EXPECT_EQ(read.display.noteNames, Settings::NoteNames::Solfege);
}

// The Options tab's string boxes name each open string as the circle and
// the staff do: opened in a style, and again when the Display tab picks
// another.
TEST(DisplayNoteNames, TheStringBoxesNameTheirNotesInTheStyle) {
    PreferencesDialog dialog;
    Settings german;
    german.display.noteNames = Settings::NoteNames::German;
    dialog.setSettings(german);
    EXPECT_EQ(dialog.page()->stringBox(1)->text(), QStringLiteral("1st (High E)"));
    EXPECT_EQ(dialog.page()->stringBox(2)->text(), QStringLiteral("2nd (H)"));
    EXPECT_EQ(dialog.page()->stringBox(6)->text(), QStringLiteral("6th (Low E)"));

    DisplayPane& display = *dialog.page()->displayPane();
    display.noteNamesList()->setCurrentIndex(2); // Do Re Mi
    Q_EMIT display.noteNamesList()->activated(2);
    EXPECT_EQ(dialog.page()->stringBox(2)->text(), QStringLiteral("2nd (Si)"));
    EXPECT_EQ(dialog.page()->stringBox(3)->text(), QStringLiteral("3rd (Sol)"));

    dialog.setSettings(Settings{});
    EXPECT_EQ(dialog.page()->stringBox(2)->text(), QStringLiteral("2nd (B)"));
}

} // namespace
