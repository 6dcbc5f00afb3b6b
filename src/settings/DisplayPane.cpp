#include "DisplayPane.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace kelvaro {

DisplayPane::DisplayPane(QWidget* parent) : ChoicesPane(parent) {
    setObjectName(QStringLiteral("displayPane"));
    QGroupBox* board = addGroup("fretboardGroup", QStringLiteral("Fretboard"));
    m_fretNumbers =
        addCheckBox(board, "fretNumbersBox", QStringLiteral("Fret numbers and inlay marks"),
                    QStringLiteral("Numbers under the neck and the usual inlay dots."));
    layout()->addStretch();
}

void DisplayPane::showChoices(const Settings& settings) {
    m_fretNumbers->setChecked(settings.display.fretNumbers);
}

void DisplayPane::readChoices(Settings& settings) const {
    settings.display.fretNumbers = m_fretNumbers->isChecked();
}

} // namespace kelvaro
