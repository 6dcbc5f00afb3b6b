/*
 * Shows the fretboard and note name choices as one check box and one list, and copies them to and
 * from settings.display. The list's row number serves as the enum's value in both directions, so a
 * new naming style needs its entry at the matching row.
 */
#include "settings/DisplayPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kelvaro {

DisplayPane::DisplayPane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("displayPane"));
    QGroupBox* board = addGroup("fretboardGroup", tr("Fretboard"));
    m_fretNumbers = addCheckBox(board, "fretNumbersBox", tr("Fret numbers and inlay marks"),
                                tr("Numbers under the neck and the usual inlay dots."));

    QGroupBox* names = addGroup("noteNamesGroup", tr("Note names"));
    // In the order of Settings::NoteNames.
    m_noteNames = addList(names, "noteNamesList", tr("Names"),
                          {tr("English: C D E F G A B"), tr("German: C D E F G A H"),
                           tr("Solfège: Do Re Mi Fa Sol La Si")});
    m_noteNames->setToolTip(tr("How the notes circle, the staff and the progress window name "
                               "the notes, and what you type as an answer."));
    // Takes up the spare height, so the groups stay together at the top of a tall page.
    layout()->addStretch();
}

void DisplayPane::showChoices(const Settings& settings) {
    m_fretNumbers->setChecked(settings.display.fretNumbers);
    // The value must have a row here: setCurrentIndex clears the selection for an index outside
    // the list, and readChoices would then cast -1.
    m_noteNames->setCurrentIndex(static_cast<int>(settings.display.noteNames));
}

void DisplayPane::readChoices(Settings& settings) const {
    settings.display.fretNumbers = m_fretNumbers->isChecked();
    settings.display.noteNames = static_cast<Settings::NoteNames>(m_noteNames->currentIndex());
}

} // namespace kelvaro
