#include "Startup.h"

#include "AppIcon.h"
#include "ErrorSink.h"
#include "MainWindow.h"
#include "ProgramInfo.h"
#include "SettingsStore.h"

#include <QDir>
#include <QScreen>
#include <QStandardPaths>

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

// Equal margins left and right, top and bottom (QRect::center() would sit
// one pixel up and left of the middle of an even-sized screen).
void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window.move(area.left() + (area.width() - window.width()) / 2,
                area.top() + (area.height() - window.height()) / 2);
}

// The program's own folder below the user's configuration folder; without
// one, a folder of that name below the working folder.
QString settingsFolder() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const auto name = QString::fromLatin1(SettingsStore::FolderName);
    return base.isEmpty() ? name : QDir(base).filePath(name);
}

void nameApplication() {
    const QString title = QString::fromLatin1(ProgramInfo::Title);
    QApplication::setApplicationName(title);
    // No display name: the platform would append it to every dialog's caption.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(ProgramInfo::DesktopId));
    QApplication::setWindowIcon(applicationIcon());
}

} // namespace

int runKelvaro(int& argc, char** argv, const StartupHook& beforeShow) {
    if (!displayAvailable()) {
        std::fprintf(stderr, "kelvaro: no display available (set DISPLAY or WAYLAND_DISPLAY)\n");
        return 1;
    }
    KelvaroApplication app(argc, argv);
    nameApplication();

    MainWindow window{SettingsStore(settingsFolder())}; // restores the saved choices
    centreOnScreen(window);
    if (beforeShow)
        beforeShow(window);
    window.show();
    return QApplication::exec();
}

} // namespace kelvaro
