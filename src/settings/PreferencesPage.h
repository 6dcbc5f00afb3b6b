#pragma once

#include "model/NoteNames.h"
#include "model/Settings.h"
#include "settings/TabFrame.h"

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace kelvaro {

class ChoicesPane;
class DisplayPane;
class InstrumentPane;
class MicrophonePane;
class PracticePane;
class SoundPane;

// The pages of the preferences dialog: "Options" with every control at its
// place and with its words, then a tab for each group of the second
// settings file, and Ok and Cancel below them all. It holds no choices of
// its own and reacts to nothing; the dialog fills the controls, reads them
// back and watches them.
class PreferencesPage : public TabFrame {
    Q_OBJECT
public:
    explicit PreferencesPage(QWidget* parent = nullptr);

    QComboBox* drillModeList() const { return m_drillModeList; }
    QComboBox* drillTypeList() const { return m_drillTypeList; }
    QComboBox* rangeList() const { return m_rangeList; }
    QSpinBox* lowFretEdit() const { return m_lowFretEdit; }
    QSpinBox* highFretEdit() const { return m_highFretEdit; }
    QCheckBox* optionBox(Settings::Option option) const {
        return m_optionBoxes[static_cast<std::size_t>(option)];
    }
    QCheckBox* stringBox(int stringNo) const { // 1..8
        return m_stringBoxes[static_cast<std::size_t>(stringNo - 1)];
    }
    // How many string boxes show: the instrument's strings.
    int stringsShown() const { return m_stringsShown; }
    QLabel* descriptionLabel() const { return m_descriptionLabel; }
    QLabel* okNote() const { return m_okNote; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QWidget* optionsPane() const { return m_optionsPane; }
    InstrumentPane* instrumentPane() const { return m_instrument; }
    PracticePane* practicePane() const { return m_practice; }
    DisplayPane* displayPane() const { return m_display; }
    SoundPane* soundPane() const { return m_sound; }
    MicrophonePane* microphonePane() const { return m_microphone; }
    // The tabs after "Options", in order.
    std::vector<ChoicesPane*> choicesPanes() const;
    // A string box for each of the instrument's strings, named by its open
    // note in a note-name style.
    void showStrings(const Instrument& instrument, NoteNameStyle style);

private:
    void createDrillOptions();
    void createFretRange();
    void createStrings();
    void createMiscSettings();
    void createButtons();
    void createChoicesPanes();
    void setOptionBox(Settings::Option option, QCheckBox* box);

    QWidget* m_optionsPane = nullptr;
    InstrumentPane* m_instrument = nullptr;
    PracticePane* m_practice = nullptr;
    DisplayPane* m_display = nullptr;
    SoundPane* m_sound = nullptr;
    MicrophonePane* m_microphone = nullptr;
    QComboBox* m_drillModeList = nullptr;
    QComboBox* m_drillTypeList = nullptr;
    QComboBox* m_rangeList = nullptr;
    QSpinBox* m_lowFretEdit = nullptr;
    QSpinBox* m_highFretEdit = nullptr;
    std::array<QCheckBox*, Settings::OptionCount> m_optionBoxes{};
    std::array<QCheckBox*, Settings::StringCount> m_stringBoxes{};
    QWidget* m_stringArea = nullptr; // the boxes, in rows that share its height
    int m_stringsShown = 0;
    QLabel* m_descriptionLabel = nullptr;
    QLabel* m_okNote = nullptr; // why Ok is unavailable
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace kelvaro
