// The Display tab chooses how notes are named: each entry of its list is
// the style of the same place in Settings::NoteNames, both ways.
#include "DisplayPane.h"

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

} // namespace
