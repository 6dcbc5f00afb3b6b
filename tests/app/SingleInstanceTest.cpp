// One program per settings folder: a later start reaches the first one,
// which comes forward, and ends; programs on other settings never meet.
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kelvaro;

namespace {

std::filesystem::path native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

class SingleInstanceTest : public ::testing::Test {
protected:
    std::unique_ptr<SingleInstance> start(const char* settings = "/home/user/.config/Kelvaro") {
        return std::make_unique<SingleInstance>(native(runtime.path()), settings);
    }
    QTemporaryDir runtime;
};

// A program that has claimed its settings, running its event loop on a
// thread of its own as the first program runs its own, so that it answers
// while this thread makes a later start; raised counts its requests.
class RunningProgram {
public:
    explicit RunningProgram(std::unique_ptr<SingleInstance> instance)
        : m_instance(std::move(instance)) {
        m_claimed = m_instance->claim();
        QObject::connect(m_instance.get(), &SingleInstance::raiseRequested, &m_here,
                         [this] { ++raised; });
        m_instance->moveToThread(&m_thread);
        m_thread.start();
    }
    ~RunningProgram() { end(); }
    void end() {
        if (!m_instance)
            return;
        QMetaObject::invokeMethod(
            m_instance.get(), [this] { m_instance.reset(); }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool claimed() const { return m_claimed; }
    int raised = 0;

private:
    std::unique_ptr<SingleInstance> m_instance;
    QThread m_thread;
    QObject m_here;
    bool m_claimed = false;
};

TEST_F(SingleInstanceTest, ALaterStartReachesTheFirstAndDoesNotRun) {
    RunningProgram first(start());
    ASSERT_TRUE(first.claimed());
    auto second = start();
    EXPECT_FALSE(second->claim());
    EXPECT_FALSE(second->holderDoesNotAnswer());
    EXPECT_TRUE(QTest::qWaitFor([&first] { return first.raised == 1; }, 5000));
    // Once the first has ended, the next start runs.
    first.end();
    second.reset();
    auto third = start();
    EXPECT_TRUE(third->claim());
}

// A program that holds the lock but no longer runs its event loop (its
// window closed, the process stuck on its way out): the kernel still takes
// the call into its socket's backlog, but nothing answers. The later start
// does not run beside it, and it knows to tell the user which process
// holds the settings instead of ending without a word.
TEST_F(SingleInstanceTest, AHolderThatDoesNotAnswerIsToldApart) {
    auto stuck = start();
    ASSERT_TRUE(stuck->claim()); // and this thread never returns to an event loop for it
    auto later = start();
    EXPECT_FALSE(later->claim());
    EXPECT_TRUE(later->holderDoesNotAnswer());
    EXPECT_EQ(later->holderProcess(), static_cast<long>(::getpid()));
}

TEST_F(SingleInstanceTest, ProgramsOnOtherSettingsRunSideBySide) {
    auto mine = start("/home/user/.config/Kelvaro");
    auto other = start("/tmp/elsewhere/Kelvaro");
    EXPECT_TRUE(mine->claim());
    EXPECT_TRUE(other->claim());
}

// A program that crashed leaves its socket file; no lock is left with it.
TEST_F(SingleInstanceTest, ACrashedProgramsSocketFileDoesNotStopTheNextStart) {
    {
        auto crashed = start();
        ASSERT_TRUE(crashed->claim());
        const QStringList files = QDir(runtime.path()).entryList({"*.socket"}, QDir::System);
        ASSERT_EQ(files.size(), 1);
        // Keep a copy of the socket's name to put a dead one back after.
        const QString socket = QDir(runtime.path()).filePath(files.first());
        crashed.reset();
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(socket);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ::close(fd); // bound, never listening: what a crash leaves
    }
    RunningProgram next(start());
    EXPECT_TRUE(next.claimed());
    auto later = start();
    EXPECT_FALSE(later->claim());
    EXPECT_FALSE(later->holderDoesNotAnswer());
    EXPECT_TRUE(QTest::qWaitFor([&next] { return next.raised == 1; }, 5000));
}

TEST(SingleInstance, WithoutARuntimeFolderEveryStartRuns) {
    const char* folders[] = {"", "/nonexistent/runtime"};
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        SingleInstance first(folder, "/home/user/.config/Kelvaro");
        SingleInstance second(folder, "/home/user/.config/Kelvaro");
        EXPECT_TRUE(first.claim());
        EXPECT_TRUE(second.claim());
    }
}

} // namespace
