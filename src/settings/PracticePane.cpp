#include "PracticePane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kelvaro {

PracticePane::PracticePane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("practicePane"));
    QGroupBox* draw = addGroup("questionsGroup", QStringLiteral("Questions"));
    m_focus = addCheckBox(
        draw, "focusBox", QStringLiteral("Focus on weak spots"),
        QStringLiteral("Ask more often for the positions you miss, answer slowly or have not "
                       "seen for a while. Positions you know still come up."));
    m_spellings =
        addList(draw, "spellingsList", QStringLiteral("Spellings asked"),
                {QStringLiteral("All spellings"), QStringLiteral("Common spellings only")});
    m_spellings->setToolTip(
        QStringLiteral("Common spellings leave out E\u266F, B\u266F, F\u266D, C\u266D and double "
                       "sharps and flats."));

    QGroupBox* teach = addGroup("teachingGroup", QStringLiteral("After an answer"));
    m_showAnswer = addCheckBox(
        teach, "showAnswerBox", QStringLiteral("Show the answer after a wrong answer"),
        QStringLiteral("While \u201cTry Again.\u201d shows, the right answer lights up where "
                       "you answer."));
    m_showNames = addCheckBox(
        teach, "showNamesBox", QStringLiteral("Show note names"),
        QStringLiteral("Off: the staff shows no name in Show note, Flash and Write note, so "
                       "the note must be read."));
    layout()->addStretch();
}

void PracticePane::showChoices(const Settings& settings) {
    m_focus->setChecked(settings.practice.focusOnWeakSpots);
    m_showAnswer->setChecked(settings.practice.showAnswer);
    m_showNames->setChecked(settings.practice.showNames);
    m_spellings->setCurrentIndex(static_cast<int>(settings.practice.spellings));
}

void PracticePane::readChoices(Settings& settings) const {
    settings.practice.focusOnWeakSpots = m_focus->isChecked();
    settings.practice.showAnswer = m_showAnswer->isChecked();
    settings.practice.showNames = m_showNames->isChecked();
    settings.practice.spellings = static_cast<Settings::Spellings>(m_spellings->currentIndex());
}

} // namespace kelvaro
