// The settings file seen from the dialog: its twenty values are the
// dialog's controls plus the skin and string set of the shared limits.
#include "PreferencesDialog.h"

#include "PreferencesHost.h"
#include "SettingsText.h"
#include "SpinEdit.h"

#include <QCheckBox>
#include <QComboBox>

namespace kelvaro {

SettingsRecord PreferencesDialog::recordFromControls() const {
    const UserLimits& limits = m_host.userLimits();
    SettingsRecord record;
    record.SkinName = limits.SkinName;
    record.StringSet = limits.StringSet;
    record.RangeIndex = m_rangeList->currentIndex();
    record.DrillModeIndex = m_drillModeList->currentIndex();
    record.DrillTypeIndex = m_drillTypeList->currentIndex();
    record.LowFret = m_lowFret->value();
    record.HighFret = m_highFret->value();
    for (int i = 0; i < SettingsRecord::OptionCount; ++i)
        record.Options[i] = m_options[i]->isChecked();
    for (int i = 0; i < SettingsRecord::StringCount; ++i)
        record.Strings[i] = m_strings[i]->isChecked();
    return record;
}

// Puts the choices into the controls the way a user would: selecting a list
// entry runs no handler, a new high fret runs the high-fret rule, and each
// option box that changes runs its click handler once (the left-handed and
// white-staff toggles).
void PreferencesDialog::showRecord(const SettingsRecord& record) {
    m_rangeList->setCurrentIndex(record.RangeIndex);
    m_drillModeList->setCurrentIndex(record.DrillModeIndex);
    m_drillTypeList->setCurrentIndex(record.DrillTypeIndex);
    m_lowFret->setValue(record.LowFret);
    m_highFret->setValue(record.HighFret);
    for (int i = 0; i < SettingsRecord::OptionCount; ++i)
        m_options[i]->setChecked(record.Options[i]);
    for (int i = 0; i < SettingsRecord::StringCount; ++i)
        m_strings[i]->setChecked(record.Strings[i]);
}

bool PreferencesDialog::SaveSettings() {
    return m_store.write(SettingsText::format(recordFromControls()));
}

bool PreferencesDialog::LoadSettings(SettingsRestore::Skin skin) {
    const auto bytes = m_store.read();
    if (!bytes)
        return false;
    const auto result =
        SettingsRestore::apply(SettingsText::splitLines(*bytes), recordFromControls(), skin);
    UserLimits& limits = m_host.userLimits();
    limits.SkinName = result.record.SkinName;
    limits.StringSet = result.record.StringSet;
    showRecord(result.record);
    return true;
}

void PreferencesDialog::setSpinMaxima(int lastFret) {
    m_highFret->setLimits(0, lastFret);
    m_lowFret->setLimits(0, lastFret);
}

} // namespace kelvaro
