#pragma once

#include "model/Settings.h"
#include "settings/SettingsStore.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace kelvaro {

class PreferencesDialog;
class SoundController;

// The user's choices between the window that shows them, the preferences
// dialog and the settings files. It restores the file at start-up, opens the dialog on
// a copy of the choices (the window previews every edit), applies the
// edited value on Ok or the value the dialog opened with on Cancel, saves
// after either, and says so when a save fails. Nothing here waits: the
// dialog and the warnings open with open() and the flow goes on when they
// finish.
class PreferencesController : public QObject {
    Q_OBJECT
public:
    // What the controller reaches of the window that shows the choices:
    // the widget its dialog and warnings belong to, the choices it shows,
    // how a new value is applied to it and the scale it is drawn at.
    struct Window {
        QWidget* owner = nullptr;
        std::function<const Settings&()> settings;
        std::function<void(const Settings&)> apply;
        std::function<double()> uiScale;
    };

    // sound: what the Sound tab says of the voice and output, and the
    // listening the Microphone tab asks for while it shows.
    PreferencesController(Window window, SoundController& sound, SettingsStore store);

    // Start-up: the file's choices (or the factory ones when there is no
    // file or it could not be read) applied to the window; a file read is
    // written back in the program's own form when it is not in it already.
    void restore();
    // Once the window shows: when a file was there but could not be
    // read, says so (once).
    void tellIfUnreadable();
    void openDialog();
    // Saves the confirmed choices (never over a file that could not be
    // read, until the user has changed a choice and pressed Ok); false,
    // with the warning, when that failed. afterWarning runs once the user
    // has closed the warning.
    bool save(const std::function<void()>& afterWarning = {});
    // The same without a word to the user, for when the program is being
    // ended from outside and nobody may be there to read one; a failure
    // goes to the standard error output.
    bool saveUnattended();

    PreferencesDialog& dialog(); // made when first opened
    const SettingsStore& store() const { return m_store; }
    // How a warning is told: a message box unless a test replaces it.
    // The notice calls its second argument when the user has read it.
    using Notice = std::function<void(const QString&, const std::function<void()>&)>;
    void setNotice(Notice notice) { m_notice = std::move(notice); }

private:
    void onDialogFinished(int result);
    void connectMicrophone();
    void followShownTab();
    // The choices to keep: while the dialog is open the window previews
    // edits nobody has confirmed, and those are not saved.
    const Settings& confirmedSettings() const;
    void showNotice(const QString& text, const std::function<void()>& then);

    Window m_window;
    SoundController& m_sound;
    SettingsStore m_store;
    PreferencesDialog* m_dialog = nullptr;
    Notice m_notice;
    // The files that were there at start-up but could not be read.
    SettingsStore::Kept m_kept;
};

} // namespace kelvaro
