#include "app/WorkerThreads.h"

#include <QThread>

#include <algorithm>

namespace kelvaro {

WorkerThreads::WorkerThreads(QObject* parent) : QObject(parent) {}

WorkerThreads::~WorkerThreads() {
    *m_stopping = true;
    for (QThread* thread : m_threads) {
        thread->wait();
        delete thread;
    }
}

void WorkerThreads::start(std::function<void()> work, std::function<void()> done) {
    QThread* thread = QThread::create([work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // The work reports its own failures; nothing may leave the thread.
        }
    });
    m_threads.push_back(thread);
    // Queued to this object's thread: done runs on the GUI thread, after
    // the work, and not at all once this object has gone.
    connect(thread, &QThread::finished, this, [this, thread, done = std::move(done)] {
        m_threads.erase(std::remove(m_threads.begin(), m_threads.end(), thread), m_threads.end());
        thread->wait();
        delete thread;
        if (done)
            done();
    });
    thread->start();
}

} // namespace kelvaro
