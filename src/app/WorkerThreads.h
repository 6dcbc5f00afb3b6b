#pragma once

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace kelvaro {

// Work that must not hold up the GUI thread (reading a long history,
// writing an export), each piece on a thread of its own. The work catches
// its own exceptions (none crosses into the event loop); when it is over,
// its follow-up runs on the GUI thread, unless the owner has gone. The
// owner's end asks running work to stop (stopping()) and waits for it, so
// no thread outlives the files and objects it uses.
class WorkerThreads : public QObject {
    Q_OBJECT
public:
    explicit WorkerThreads(QObject* parent = nullptr);
    ~WorkerThreads() override;

    // work runs on a new thread; then done runs here. A failure inside work
    // is its own to report through what done reads.
    void start(std::function<void()> work, std::function<void()> done);
    int running() const { return static_cast<int>(m_threads.size()); }
    // True once the owner is going: long work should give up.
    const std::atomic_bool& stopping() const { return *m_stopping; }

private:
    std::vector<QThread*> m_threads;
    std::shared_ptr<std::atomic_bool> m_stopping = std::make_shared<std::atomic_bool>(false);
};

} // namespace kelvaro
