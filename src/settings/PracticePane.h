/*
 * Declares a pane that shows the practice choices of a Settings in its controls and reads them
 * back from there, keeping no copy of its own.
 */
#pragma once

#include "settings/ChoicesPane.h"

namespace kelvaro {

// The "Practice" tab: how questions are drawn and what a drill teaches.
class PracticePane : public ChoicesPane {
    Q_OBJECT
public:
    explicit PracticePane(QWidget* parent = nullptr);

    void showChoices(const Settings& settings) override;
    void readChoices(Settings& settings) const override;

    QCheckBox* focusBox() const { return m_focus; }
    QCheckBox* showAnswerBox() const { return m_showAnswer; }
    QComboBox* answerPauseList() const { return m_answerPause; }
    QCheckBox* showNamesBox() const { return m_showNames; }
    QComboBox* spellingsList() const { return m_spellings; }

private:
    QCheckBox* m_focus = nullptr;
    QCheckBox* m_showAnswer = nullptr;
    // Enabled while m_showAnswer is checked; its row is kept and read either way.
    QComboBox* m_answerPause = nullptr;
    QCheckBox* m_showNames = nullptr;
    QComboBox* m_spellings = nullptr;
};

} // namespace kelvaro
