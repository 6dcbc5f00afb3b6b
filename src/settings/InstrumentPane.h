#pragma once

#include "model/Instrument.h"
#include "model/NoteNames.h"
#include "settings/ChoicesPane.h"

#include <array>

class QLabel;
class QSpinBox;

namespace kelvaro {

class NoteSpin;

// The "Instrument" tab: a preset or a custom tuning of 4 to 8 strings,
// each string's open note, the number of frets and the capo. The rows of
// the tuning always show the chosen instrument's strings (string 1, the
// highest, first) and can be changed once "Custom tuning" is chosen, so a
// preset is a starting point for a tuning of one's own.
class InstrumentPane : public ChoicesPane {
    Q_OBJECT
public:
    explicit InstrumentPane(QWidget* parent = nullptr);

    void showChoices(const Settings& settings) override;
    void readChoices(Settings& settings) const override;
    // The preset list and the open notes in a note-name style.
    void nameNotes(NoteNameStyle style);

    QComboBox* presetList() const { return m_presets; }
    QSpinBox* stringCountEdit() const { return m_stringCount; }
    NoteSpin* openNoteEdit(int stringNo) const { // 1..8
        return m_openNotes[static_cast<std::size_t>(stringNo - 1)];
    }
    QSpinBox* fretsEdit() const { return m_frets; }
    QSpinBox* capoEdit() const { return m_capo; }
    // The list's entry for custom tunings, after the presets.
    int customIndex() const;

private:
    void createInstrumentGroup();
    void createTuningGroup();
    void connectEdits();
    // What the controls choose, as kelvaro.conf keeps it.
    InstrumentChoice choice() const;
    void showInstrument(const Instrument& instrument);
    void showStringCount(int count);
    void pickPreset();
    void changeStringCount();
    void limitCapo();
    void report();

    QComboBox* m_presets = nullptr;
    QSpinBox* m_stringCount = nullptr;
    std::array<NoteSpin*, Instrument::MaxStrings> m_openNotes{};
    std::array<QLabel*, Instrument::MaxStrings> m_openNoteLabels{};
    QSpinBox* m_frets = nullptr;
    QSpinBox* m_capo = nullptr;
    NoteNameStyle m_style = NoteNameStyle::English;
    bool m_writing = false; // the pane, not the user, moves a control
};

} // namespace kelvaro
