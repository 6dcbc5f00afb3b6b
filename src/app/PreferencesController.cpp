#include "app/PreferencesController.h"

#include "app/ProgramTranslation.h"
#include "app/SoundController.h"
#include "settings/ChoicesPane.h"
#include "settings/MicrophonePane.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"
#include "settings/SoundPane.h"
#include "views/ProgramLook.h"

#include <QStringList>
#include <QTabBar>

#include <QMessageBox>

#include <cstdio>

namespace kelvaro {

PreferencesController::PreferencesController(Window window, SoundController& sound,
                                             SettingsStore store)
    : QObject(window.owner), m_window(std::move(window)), m_sound(sound),
      m_store(std::move(store)) {}

// The dialog and its fonts cost start-up time the first window does not need.
PreferencesDialog& PreferencesController::dialog() {
    if (!m_dialog) {
        m_dialog = new PreferencesDialog(m_window.owner);
        connect(m_dialog, &PreferencesDialog::settingsEdited, this,
                [this](const Settings& edited) { m_window.apply(edited); });
        connect(m_dialog, &QDialog::finished, this, &PreferencesController::onDialogFinished);
        SoundController& sound = m_sound;
        connect(&sound, &SoundController::statusChanged, m_dialog,
                [this](const QString& text) { m_dialog->page()->soundPane()->setStatus(text); });
        m_dialog->page()->soundPane()->setStatus(sound.statusText());
        connectMicrophone();
    }
    return *m_dialog;
}

// The Microphone tab listens while it shows, with the choices it shows, so
// the user can watch the level and the tuner before a drill.
void PreferencesController::connectMicrophone() {
    SoundController& sound = m_sound;
    MicrophonePane* pane = m_dialog->page()->microphonePane();
    connect(&sound, &SoundController::inputLevel, pane,
            [pane](double dbfs, const std::optional<PitchReading>& pitch) {
                pane->setLevel(dbfs);
                pane->setTuner(pitch);
            });
    connect(&sound, &SoundController::inputStatus, pane,
            [pane](bool, const QString& text) { pane->setStatus(text); });
    connect(&sound, &SoundController::inputDevicesFound, pane, &MicrophonePane::setDevices);
    connect(&sound, &SoundController::inputSamples, pane, &MicrophonePane::feedSamples);
    connect(&sound, &SoundController::clickSent, pane, &MicrophonePane::clickSent);
    connect(pane, &MicrophonePane::samplesWanted, &sound, &SoundController::tapSamples);
    connect(pane, &MicrophonePane::clickWanted, &sound, &SoundController::playClick);
    connect(m_dialog->page()->tabBar(), &QTabBar::currentChanged, this,
            &PreferencesController::followShownTab);
    connect(pane, &ChoicesPane::edited, this, &PreferencesController::followShownTab);
    connect(m_dialog, &QDialog::finished, this, &PreferencesController::followShownTab);
}

// The sound module is loaded when the Sound tab first shows, so that it can
// say which voice and output play, or why none does; opening the dialog for
// another tab loads nothing.
void PreferencesController::followShownTab() {
    if (m_dialog->isVisible() && m_dialog->page()->soundPane()->isVisible())
        m_sound.warmUp();
    const bool shown = m_dialog->isVisible() && m_dialog->page()->microphonePane()->isVisible();
    m_sound.listen(SoundController::Listener::Preferences, shown, m_dialog->settings().microphone);
}

// A new user reads the note names of the program's language.
void PreferencesController::restore() {
    Settings defaults;
    defaults.display.noteNames = ProgramTranslation::noteNames();
    const SettingsStore::Loaded loaded = m_store.load(defaults);
    m_window.apply(loaded.settings);
    m_kept = {loaded.status == SettingsStore::ReadStatus::Unreadable,
              loaded.choicesStatus == SettingsStore::ReadStatus::Unreadable};
    if (loaded.status == SettingsStore::ReadStatus::Read)
        m_store.save(m_window.settings(), nullptr, m_kept); // a failure shows at the next save
}

void PreferencesController::tellIfUnreadable() {
    QStringList texts;
    if (m_kept.settingsFile)
        texts << m_store.readFailureText(SettingsStore::File::Settings);
    if (m_kept.choicesFile)
        texts << m_store.readFailureText(SettingsStore::File::Choices);
    if (!texts.isEmpty())
        showNotice(texts.join(QStringLiteral("\n\n")), {});
}

void PreferencesController::openDialog() {
    PreferencesDialog& shown = dialog();
    shown.setScale(m_window.uiScale());
    shown.setSettings(m_window.settings());
    shown.open();
    followShownTab(); // the dialog may open on the Sound or Microphone tab
}

// Ok keeps the edited choices, Cancel (or closing the dialog) goes back to
// those it opened with; the file is written either way, except that a file
// which was there but could not be read is replaced only once the user has
// changed a choice and pressed Ok: unreadable is not absent, and the
// choices in it may be worth more than the factory ones shown instead.
void PreferencesController::onDialogFinished(int result) {
    const bool accepted = result == QDialog::Accepted;
    const Settings chosen = accepted ? m_dialog->settings() : m_dialog->openedWith();
    if (accepted &&
        SettingsStore::differIn(SettingsStore::File::Settings, chosen, m_dialog->openedWith()))
        m_kept.settingsFile = false;
    if (accepted &&
        SettingsStore::differIn(SettingsStore::File::Choices, chosen, m_dialog->openedWith()))
        m_kept.choicesFile = false;
    m_window.apply(chosen);
    save();
}

const Settings& PreferencesController::confirmedSettings() const {
    return m_dialog && m_dialog->isVisible() ? m_dialog->openedWith() : m_window.settings();
}

bool PreferencesController::save(const std::function<void()>& afterWarning) {
    SettingsStore::SaveFailure failure;
    if (m_store.save(confirmedSettings(), &failure, m_kept))
        return true;
    showNotice(m_store.saveFailureText(failure), afterWarning);
    return false;
}

bool PreferencesController::saveUnattended() {
    SettingsStore::SaveFailure failure;
    if (m_store.save(confirmedSettings(), &failure, m_kept))
        return true;
    std::fprintf(stderr, "kelvaro: %s\n", qPrintable(m_store.saveFailureText(failure)));
    return false;
}

void PreferencesController::showNotice(const QString& text, const std::function<void()>& then) {
    if (m_notice) {
        m_notice(
            text, then ? then : [] {});
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Kelvaro Preferences"), text,
                                QMessageBox::Ok, m_window.owner);
    ProgramLook::applyTo(*box, m_window.uiScale());
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QMessageBox::finished, this, [then] {
        if (then)
            then();
    });
    box->open();
}

} // namespace kelvaro
