#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace kelvaro {

namespace {

// How long a later start keeps asking a first one that is still starting
// (it takes the lock before it listens) or has just ended.
constexpr int Attempts = 50;
constexpr auto AttemptInterval = std::chrono::milliseconds(100);
// How long a program that listens may take to answer: its event loop may be
// busy for a while, but a window that shows is never this slow.
constexpr int AnswerMs = 3000;
constexpr char Answer = 'k';

bool socketAddress(const std::filesystem::path& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    const std::string& bytes = path.native();
    if (bytes.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, bytes.c_str(), bytes.size() + 1);
    return true;
}

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& runtimeFolder,
                               const std::filesystem::path& settingsFolder, QObject* parent)
    : QObject(parent) {
    if (runtimeFolder.empty())
        return;
    const QByteArray key =
        QCryptographicHash::hash(QByteArray::fromStdString(settingsFolder.native()),
                                 QCryptographicHash::Sha256)
            .toHex()
            .left(16);
    const std::string name = "kelvaro-" + key.toStdString();
    m_lockPath = runtimeFolder / (name + ".lock");
    m_socketPath = runtimeFolder / (name + ".socket");
}

SingleInstance::~SingleInstance() {
    if (m_server >= 0) {
        delete m_notifier;
        ::close(m_server);
        ::unlink(m_socketPath.c_str());
    }
    // The lock file stays: removing it could let two starts lock two files.
    if (m_lock >= 0)
        ::close(m_lock);
}

bool SingleInstance::claim() {
    if (m_lockPath.empty())
        return true;
    m_lock = ::open(m_lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lock < 0)
        return true;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
            // Who holds the lock, for a later start to name.
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(m_lock, 0) == 0 && ::pwrite(m_lock, pid.data(), pid.size(), 0) < 0)
                std::fprintf(stderr, "kelvaro: could not write %s\n", m_lockPath.c_str());
            listen();
            return true;
        }
        if (errno != EWOULDBLOCK) {
            ::close(m_lock);
            m_lock = -1;
            return true;
        }
        const Call call = callFirst();
        if (call == Call::Answered) {
            ::close(m_lock);
            m_lock = -1;
            return false;
        }
        if (call == Call::Silent)
            break;
        std::this_thread::sleep_for(AttemptInterval);
    }
    m_holderSilent = true;
    readHolder();
    std::fprintf(stderr, "kelvaro: another Kelvaro (process %ld) holds %s but does not answer\n",
                 m_holderProcess, m_lockPath.c_str());
    ::close(m_lock);
    m_lock = -1;
    return false;
}

void SingleInstance::readHolder() {
    char text[32] = {};
    if (::pread(m_lock, text, sizeof text - 1, 0) > 0)
        m_holderProcess = std::strtol(text, nullptr, 10);
}

bool SingleInstance::listen() {
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return false;
    m_server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_server < 0)
        return false;
    // Holding the lock, a socket file left here is a crashed program's.
    ::unlink(m_socketPath.c_str());
    if (::bind(m_server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_server, 8) != 0) {
        ::close(m_server);
        m_server = -1;
        return false;
    }
    m_notifier = new QSocketNotifier(m_server, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::onConnection);
    return true;
}

// A connection is the whole message; the answer is one byte. The kernel
// accepts a connection into the backlog of a program that no longer runs
// its event loop, so only the answer shows that the program is alive.
SingleInstance::Call SingleInstance::callFirst() const {
    sockaddr_un address;
    if (!socketAddress(m_socketPath, address))
        return Call::NoOne;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Call::NoOne;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A full backlog is a program that has long stopped accepting.
        const bool full = errno == EAGAIN;
        ::close(fd);
        return full ? Call::Silent : Call::NoOne;
    }
    pollfd wait{fd, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&wait, 1, AnswerMs);
    while (ready < 0 && errno == EINTR);
    char answer = 0;
    const bool answered = ready > 0 && ::read(fd, &answer, 1) == 1 && answer == Answer;
    ::close(fd);
    return answered ? Call::Answered : Call::Silent;
}

void SingleInstance::onConnection() {
    bool any = false;
    int fd;
    while ((fd = ::accept4(m_server, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        // A caller gone already does not matter: the call was made.
        [[maybe_unused]] const ssize_t sent = ::send(fd, &Answer, 1, MSG_NOSIGNAL);
        ::close(fd);
        any = true;
    }
    if (any)
        Q_EMIT raiseRequested();
}

std::filesystem::path SingleInstance::runtimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set && set[0] == '/')
        return set;
    const QString fallback = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return fallback.isEmpty() ? std::filesystem::path()
                              : std::filesystem::path(QFile::encodeName(fallback).toStdString());
}

} // namespace kelvaro
