#include "app/ShutdownSaver.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#if QT_CONFIG(sessionmanager)
#include <QSessionManager>
#endif

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

namespace kelvaro {

namespace {

constexpr std::array Signals{SIGTERM, SIGHUP, SIGINT};

// What the handler and the exit hook may touch: plain values only.
int s_pipe[2] = {-1, -1};
ShutdownSaver* s_saver = nullptr;
std::array<struct sigaction, Signals.size()> s_previous{};

void onSignal(int number) {
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t ignored = ::write(s_pipe[1], &byte, 1);
    errno = saved;
}

} // namespace

ShutdownSaver::ShutdownSaver(Save save, QObject* parent)
    : QObject(parent), m_save(std::move(save)) {
    s_saver = this;
    static const bool hooked = std::atexit(&ShutdownSaver::atExit) == 0;
    Q_UNUSED(hooked);

    if (::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSaver::onSignalPipe);
        struct sigaction action {};
        action.sa_handler = &onSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < Signals.size(); ++i)
            ::sigaction(Signals[i], &action, &s_previous[i]);
    }
#if QT_CONFIG(sessionmanager)
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { saveNow(); });
#endif
}

ShutdownSaver::~ShutdownSaver() {
    s_saver = nullptr;
    if (!m_notifier)
        return;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        ::sigaction(Signals[i], &s_previous[i], nullptr);
    delete m_notifier;
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

void ShutdownSaver::saveNow() {
    m_save();
}

void ShutdownSaver::onSignalPipe() {
    char bytes[16];
    const ssize_t count = ::read(s_pipe[0], bytes, sizeof bytes);
    if (count <= 0)
        return;
    saveNow();
    Q_EMIT quitRequested(bytes[0]);
}

// Qt ends the process with exit() when the display connection breaks; the
// window and everything it owns are still there, only the stack will not
// unwind. A program that ended normally has destroyed its saver by now.
void ShutdownSaver::atExit() {
    if (s_saver)
        s_saver->saveNow();
}

} // namespace kelvaro
