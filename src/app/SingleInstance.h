#pragma once

#include <QObject>

#include <filesystem>

class QSocketNotifier;

namespace kelvaro {

// One program per settings file: two would each save their own choices
// when they close, and the last to close would silently undo the other's.
// The first start holds a lock in the runtime folder and listens on a
// socket beside it; a later start on the same settings folder finds the
// lock taken, asks the first one to come to the front and ends. The lock
// is the kernel's (flock), so a program that crashed leaves none behind.
// The first one answers each call with a byte: a holder of the lock that
// does not answer within a moment (its window gone, the process stuck on
// its way out) is told apart, so that the user hears of it instead of a
// start that ends without a word.
// Without a usable runtime folder every start runs on its own, as before.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // runtimeFolder: where the lock and the socket live; settingsFolder:
    // what they are named after, so that programs on other settings never
    // meet.
    SingleInstance(const std::filesystem::path& runtimeFolder,
                   const std::filesystem::path& settingsFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only program on the settings folder (or the
    // lock cannot be had at all); false when another one runs, which has
    // then been asked to come to the front.
    bool claim();
    // After claim() returned false: the program holding the lock did not
    // answer, and its process id when it wrote one (0 otherwise).
    bool holderDoesNotAnswer() const { return m_holderSilent; }
    long holderProcess() const { return m_holderProcess; }

    // The runtime folder of the session: $XDG_RUNTIME_DIR, or Qt's fallback.
    static std::filesystem::path runtimeFolder();

Q_SIGNALS:
    // A later start wants this program's window in front.
    void raiseRequested();

private:
    enum class Call { NoOne, Answered, Silent };
    bool listen();
    Call callFirst() const;
    void onConnection();
    void readHolder();

    std::filesystem::path m_lockPath;
    std::filesystem::path m_socketPath;
    int m_lock = -1;
    int m_server = -1;
    QSocketNotifier* m_notifier = nullptr;
    bool m_holderSilent = false;
    long m_holderProcess = 0;
};

} // namespace kelvaro
