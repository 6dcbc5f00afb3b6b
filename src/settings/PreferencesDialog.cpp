#include "PreferencesDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>

namespace kelvaro {

PreferencesDialog::PreferencesDialog(PreferencesHost& host, SettingsStore store, QWidget* parent)
    : QDialog(parent), m_host(host), m_store(std::move(store)) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Kelvaro Preferences"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);
    m_saveFailureNotice = [this](const QString& text) {
        QMessageBox::warning(this, windowTitle(), text);
    };
    createControls();
    connectHandlers();
    FormCreate();
}

int PreferencesDialog::drillModeIndex() const {
    return m_drillModeList->currentIndex();
}
int PreferencesDialog::drillTypeIndex() const {
    return m_drillTypeList->currentIndex();
}

bool PreferencesDialog::allowDoubleSharps() const {
    return m_options[SettingsRecord::DoubleSharpsOption]->isChecked();
}

bool PreferencesDialog::allowDoubleFlats() const {
    return m_options[SettingsRecord::DoubleFlatsOption]->isChecked();
}

bool PreferencesDialog::shakeOnWrongAnswer() const {
    return m_options[SettingsRecord::ShakeOption]->isChecked();
}

bool PreferencesDialog::showInfoBeforeDrill() const {
    return m_options[SettingsRecord::ShowInfoOption]->isChecked();
}

// The texts the drill info dialog repeats: what the two lists show and the
// description under them.
std::string PreferencesDialog::drillModeText() const {
    return m_drillModeList->currentText().toStdString();
}

std::string PreferencesDialog::drillTypeText() const {
    return m_drillTypeList->currentText().toStdString();
}

std::string PreferencesDialog::drillDescription() const {
    return m_description->text().toStdString();
}

bool PreferencesDialog::forceString() const {
    return m_options[SettingsRecord::ForceStringOption]->isChecked();
}

void PreferencesDialog::setSaveFailureNotice(std::function<void(const QString&)> notice) {
    m_saveFailureNotice = std::move(notice);
}

} // namespace kelvaro
