// One program per settings folder: a later start reaches the first one,
// which comes forward, and ends; programs on other settings never meet.
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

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

TEST_F(SingleInstanceTest, ALaterStartReachesTheFirstAndDoesNotRun) {
    auto first = start();
    QSignalSpy raised(first.get(), &SingleInstance::raiseRequested);
    ASSERT_TRUE(first->claim());
    auto second = start();
    EXPECT_FALSE(second->claim());
    EXPECT_TRUE(raised.wait(5000));
    // Once the first has ended, the next start runs.
    first.reset();
    second.reset();
    auto third = start();
    EXPECT_TRUE(third->claim());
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
    auto next = start();
    QSignalSpy raised(next.get(), &SingleInstance::raiseRequested);
    EXPECT_TRUE(next->claim());
    auto later = start();
    EXPECT_FALSE(later->claim());
    EXPECT_TRUE(raised.wait(5000));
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
