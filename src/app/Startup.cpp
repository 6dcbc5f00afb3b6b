#include "app/Startup.h"

#include "app/AppIcon.h"
#include "app/ErrorSink.h"
#include "app/FirstFrameCall.h"
#include "app/HistoryRecorder.h"
#include "app/MainWindow.h"
#include "app/PreferencesController.h"
#include "app/ProgramInfo.h"
#include "app/ProgramTranslation.h"
#include "app/SettingsLocation.h"
#include "app/ShutdownSaver.h"
#include "app/SingleInstance.h"
#include "app/WindowPlacement.h"
#include "settings/SettingsStore.h"
#include "views/AccessibleFactory.h"

#include <QMessageBox>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace kelvaro {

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

// In the middle of the screen's free area; on a screen too small for it
// the window shrinks to the area, below the size it is made at if need be.
void placeOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect place = WindowPlacement::place(screen->availableGeometry(), window.size());
    if (place.size() != window.size()) {
        window.setMinimumSize(window.minimumSize().boundedTo(place.size()));
        window.resize(place.size());
    }
    window.move(place.topLeft());
}

// A later start asks for the window: back from the task bar if it was
// minimised, in front and active if the window manager allows it.
void bringForward(QWidget& window) {
    window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window.show();
    window.raise();
    window.activateWindow();
}

// A program that holds the settings but does not answer (its window gone,
// stuck on its way out) would otherwise make every start end without a
// word. Running beside it would let the two undo each other's choices, so
// the user is told which process to end.
int tellHolderDoesNotAnswer(long process) {
    const QString text =
        process > 0
            ? QCoreApplication::translate(
                  "Startup", "Kelvaro is already running on these settings but does not answer "
                             "(process %1). End that process, then start Kelvaro again.")
                  .arg(process)
            : QCoreApplication::translate(
                  "Startup", "Kelvaro is already running on these settings but does not answer. "
                             "End that program, then start Kelvaro again.");
    std::fprintf(stderr, "kelvaro: %s\n", qPrintable(text));
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ProgramInfo::Title), text,
                    QMessageBox::Ok);
    QObject::connect(&box, &QMessageBox::finished, qApp, [] { QCoreApplication::exit(1); });
    box.open();
    return QApplication::exec();
}

void nameApplication() {
    const QString title = QString::fromLatin1(ProgramInfo::Title);
    QApplication::setApplicationName(title);
    // No display name: the platform would append it to every dialog's caption.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramInfo::DesktopId));
}

} // namespace

int runKelvaro(int& argc, char** argv, const StartupHook& beforeShow) {
    if (!displayAvailable()) {
        // Before the application exists, so no translation is loaded yet.
        std::fprintf(stderr, "kelvaro: no display available (set DISPLAY or WAYLAND_DISPLAY)\n");
        return 1;
    }
    KelvaroApplication app(argc, argv);
    ProgramTranslation::install(app); // before any widget takes its texts
    nameApplication();
    installAccessibleFactory(); // before any widget: Qt keeps the first interface it makes

    const std::filesystem::path folder = SettingsLocation::folder();
    SingleInstance instance(SingleInstance::runtimeFolder(), folder);
    if (!instance.claim()) {
        if (instance.holderDoesNotAnswer())
            return tellHolderDoesNotAnswer(instance.holderProcess());
        return 0; // the program already running on these settings comes forward
    }

    MainWindow window{SettingsStore(folder)}; // restores the saved choices
    window.history().setPath(HistoryRecorder::defaultPath());
    placeOnScreen(window);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window,
                     [&window] { bringForward(window); });
    ShutdownSaver saver([&window] {
        window.preferences().saveUnattended();
        window.history().flushUnattended();
    });
    QObject::connect(&saver, &ShutdownSaver::quitRequested, &app,
                     [] { QCoreApplication::exit(0); });
    // Decoding the icon's sizes would delay the first frame; a window manager
    // takes the icon whenever it is set, and a dialog already open takes it
    // then too.
    new FirstFrameCall(window, [] { QApplication::setWindowIcon(applicationIcon()); });
    if (beforeShow)
        beforeShow(window);
    window.show();
    window.preferences().tellIfUnreadable();
    return QApplication::exec();
}

} // namespace kelvaro
