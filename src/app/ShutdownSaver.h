#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace kelvaro {

// Saves the user's choices when the program is ended from outside rather
// than by closing its window: the session manager asking to commit data
// (log-out), SIGTERM, SIGHUP or SIGINT, and the display going away, after
// which Qt ends the process with exit() from inside its event handling.
// The signal handler only writes a byte to a pipe; the saving happens in
// the event loop. One saver at a time.
class ShutdownSaver : public QObject {
    Q_OBJECT
public:
    using Save = std::function<void()>;

    explicit ShutdownSaver(Save save, QObject* parent = nullptr);
    ~ShutdownSaver() override;

    ShutdownSaver(const ShutdownSaver&) = delete;
    ShutdownSaver& operator=(const ShutdownSaver&) = delete;

    // The session manager's commit request, and any other time the choices
    // must reach the disk now.
    void saveNow();

Q_SIGNALS:
    // A terminating signal came and the choices are saved: the program
    // should end.
    void quitRequested(int signal);

private:
    void onSignalPipe();
    static void atExit();

    Save m_save;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace kelvaro
