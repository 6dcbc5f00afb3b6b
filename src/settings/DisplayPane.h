#pragma once

#include "settings/ChoicesPane.h"

namespace kelvaro {

// The "Display" tab: what the fretboard shows besides the picture, and
// how notes are named.
class DisplayPane : public ChoicesPane {
    Q_OBJECT
public:
    explicit DisplayPane(QWidget* parent = nullptr);

    void showChoices(const Settings& settings) override;
    void readChoices(Settings& settings) const override;

    QCheckBox* fretNumbersBox() const { return m_fretNumbers; }
    QComboBox* noteNamesList() const { return m_noteNames; }

private:
    QCheckBox* m_fretNumbers = nullptr;
    QComboBox* m_noteNames = nullptr;
};

} // namespace kelvaro
