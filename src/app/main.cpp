// Kelvaro: a fretboard and treble-staff trainer.
//
// The program is layered as a pipeline from data to pixels:
//   model    - note spellings, the spelling table and the fretboard geometry
//              (plain C++, no widgets);
//   drill    - the drill engine: questions, judging, pacing and statistics,
//              a state machine driven through timer and random seams;
//   views    - the staff, the fretboard and the notes circle, which take data
//              through setters and report the user's actions as signals;
//   settings - the settings file, the preferences dialog (the store of the
//              user's choices) and the drill info dialog;
//   app      - start-up and the main window, which owns the shared state and
//              connects the views to the engine.
// Start-up: application, main window, preferences dialog (which restores the
// settings), drill info dialog, then the event loop shows the main window.
#include "ErrorSink.h"
#include "MainWindow.h"
#include "PreferencesDialog.h"
#include "ProgramInfo.h"

#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace {

// Qt aborts with a page of text when it finds no display; say it in a line.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.center() - QPoint(window.width() / 2, window.height() / 2));
}

// The program's own folder below the user's configuration folder; without
// one, a folder of that name below the working folder.
QString settingsFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const auto name = QString::fromLatin1(kelvaro::SettingsStore::FolderName);
    return base.isEmpty() ? name : QDir(base).filePath(name);
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(stderr, "kelvaro: no display available (set DISPLAY or WAYLAND_DISPLAY)\n");
        return 1;
    }
    kelvaro::KelvaroApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kelvaro::ProgramInfo::Title));
    // No display name: the platform would append it to every dialog's caption.

    kelvaro::MainWindow window;
    // Creating the preferences dialog restores the saved settings.
    window.attachPreferences(
        new kelvaro::PreferencesDialog(window, kelvaro::SettingsStore(settingsFolder()), &window));
    centreOnScreen(window);
    window.show();
    return QApplication::exec();
}
