#pragma once

#include "ChoicesPane.h"

namespace kelvaro {

// The "Display" tab: what the fretboard shows besides the picture.
class DisplayPane : public ChoicesPane {
    Q_OBJECT
public:
    explicit DisplayPane(QWidget* parent = nullptr);

    void showChoices(const Settings& settings) override;
    void readChoices(Settings& settings) const override;

    QCheckBox* fretNumbersBox() const { return m_fretNumbers; }

private:
    QCheckBox* m_fretNumbers = nullptr;
};

} // namespace kelvaro
