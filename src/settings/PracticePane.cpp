/*
 * Lays out two groups of check boxes and lists and carries their state to and from
 * settings.practice. The constructor makes the controls, showChoices() sets them from a Settings,
 * and readChoices() writes them back into one. Both lists hold a choice as its row number cast to
 * an enum, so the order of their rows must match the enum's values.
 */
#include "settings/PracticePane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kelvaro {

PracticePane::PracticePane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("practicePane"));
    QGroupBox* draw = addGroup("questionsGroup", tr("Questions"));
    m_focus = addCheckBox(draw, "focusBox", tr("Focus on weak spots"),
                          tr("Ask more often for the positions you miss, answer slowly or have not "
                             "seen for a while. Positions you know still come up."));
    m_spellings = addList(draw, "spellingsList", tr("Spellings asked"),
                          {tr("All spellings"), tr("Common spellings only")});
    m_spellings->setToolTip(tr("Common spellings leave out E♯, B♯, F♭, C♭ and double "
                               "sharps and flats."));

    QGroupBox* teach = addGroup("teachingGroup", tr("After an answer"));
    m_showAnswer = addCheckBox(teach, "showAnswerBox", tr("Show the answer after a wrong answer"),
                               tr("While “Try Again.” shows, the right answer lights up where "
                                  "you answer."));
    // The row number is what gets stored: "4 seconds" is row 1 and is read back as value 1. Moving
    // or inserting a row changes what a stored value means.
    m_answerPause = addList(teach, "answerPauseList", tr("Show it for"),
                            {tr("2 seconds"), tr("4 seconds"), tr("until I click or press a key")});
    m_answerPause->setToolTip(tr("A click or a key goes on to the next question sooner."));
    // The time is that of the answer shown; without it the usual short
    // pause stays.
    connect(m_showAnswer, &QCheckBox::toggled, m_answerPause, &QWidget::setEnabled);
    m_showNames =
        addCheckBox(teach, "showNamesBox", tr("Show note names"),
                    tr("Off: the staff shows no name in Show note, Flash and Write note, so "
                       "the note must be read."));
    layout()->addStretch();
}

void PracticePane::showChoices(const Settings& settings) {
    m_focus->setChecked(settings.practice.focusOnWeakSpots);
    m_showAnswer->setChecked(settings.practice.showAnswer);
    m_answerPause->setCurrentIndex(static_cast<int>(settings.practice.answerPause));
    // When the box already has this value, setChecked() emits no toggled signal, so the list is
    // enabled or disabled here as well.
    m_answerPause->setEnabled(settings.practice.showAnswer);
    m_showNames->setChecked(settings.practice.showNames);
    m_spellings->setCurrentIndex(static_cast<int>(settings.practice.spellings));
}

// Only these five practice fields are written; the rest stays as the caller passed it. The pause
// is read even while its list is disabled, so it is not lost when the answer is switched off.
void PracticePane::readChoices(Settings& settings) const {
    settings.practice.focusOnWeakSpots = m_focus->isChecked();
    settings.practice.showAnswer = m_showAnswer->isChecked();
    settings.practice.answerPause =
        static_cast<Settings::AnswerPause>(m_answerPause->currentIndex());
    settings.practice.showNames = m_showNames->isChecked();
    settings.practice.spellings = static_cast<Settings::Spellings>(m_spellings->currentIndex());
}

} // namespace kelvaro
