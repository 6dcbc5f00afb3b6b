// The settings file where the disk, the file system or the user's own
// hands make saving and reading hard: a full disk, a FIFO, a device node or
// a link at the file's place. The user's choices are never lost to them and
// the program never waits for ever.
#include "SettingsFolder.h"
#include "model/SettingsText.h"
#include "settings/SettingsStore.h"

#include <QDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

using Status = SettingsStore::ReadStatus;
namespace fs = std::filesystem;

Settings customSettings() {
    Settings s;
    s.skin = "fender";
    s.drillType = 3;
    s.setOption(Settings::LeftHanded, true);
    return s;
}

fs::path native(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

std::string bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

// A file system of 16 KiB of its own, mounted over a scratch folder for the
// length of one test: filling it fills nothing else.
class TinyDisk {
public:
    TinyDisk() {
        if (::geteuid() != 0) {
            m_why = "mounting a small tmpfs needs root";
            return;
        }
        m_path = m_scratch.path();
        if (::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0,
                    "size=16k,mode=0700") != 0)
            m_why = std::string("mounting a small tmpfs failed: ") + std::strerror(errno);
        else
            m_mounted = true;
    }
    ~TinyDisk() {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }
    const std::string& why() const { return m_why; }
    QString folder() const { return QDir(m_path).filePath(QStringLiteral("Kelvaro")); }

    // Writes a file until the disk takes no more; returns the error seen.
    int fill() const {
        const QByteArray filler =
            QFile::encodeName(QDir(m_path).filePath(QStringLiteral("filler")));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0)
            return errno;
        const std::string block(512, 'f');
        int error = 0;
        while (error == 0)
            if (::write(fd, block.data(), block.size()) < 0)
                error = errno;
        ::close(fd);
        return error;
    }

private:
    QTemporaryDir m_scratch;
    QString m_path;
    bool m_mounted = false;
    std::string m_why;
};

TEST(SettingsFileHazards, AFullDiskKeepsTheFileWholeAndTheSaveFails) {
    TinyDisk disk;
    if (!disk.mounted())
        GTEST_SKIP() << "no full disk to test on: " << disk.why();
    const SettingsStore store(disk.folder());
    ASSERT_TRUE(store.save(customSettings()));
    const std::string saved = SettingsText::format(customSettings());
    ASSERT_EQ(disk.fill(), ENOSPC);

    SettingsStore::SaveFailure failure;
    EXPECT_FALSE(store.save(Settings{}, &failure));
    EXPECT_EQ(failure.file, store.filePath());
    EXPECT_FALSE(failure.why.isEmpty());
    EXPECT_EQ(bytesOf(store.filePath()), saved);
    EXPECT_EQ(QDir(disk.folder()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"kelvaro.conf", "settings.ini"}));
    // The same choices again need no space: the file already holds them.
    EXPECT_TRUE(store.save(customSettings()));
    EXPECT_EQ(store.load().settings, customSettings());
}

// Things that may stand where the file should be and are not a file of
// settings. Each reads as unreadable at once, and no save replaces it.
TEST(SettingsFileHazards, OnlyARegularFileIsReadOrReplaced) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* name;
        bool needsRoot; // making a device node does
        void (*make)(const fs::path& file, const fs::path& aside);
    } cases[] = {
        {"a FIFO", false, [](const fs::path& f, const fs::path&) { ::mkfifo(f.c_str(), 0600); }},
        {"a link to a FIFO", false,
         [](const fs::path& f, const fs::path& aside) {
             ::mkfifo(aside.c_str(), 0600);
             fs::create_symlink(aside, f);
         }},
        {"a device node", true,
         [](const fs::path& f, const fs::path&) {
             ::mknod(f.c_str(), S_IFCHR | 0600, makedev(1, 3));
         }},
        {"a link to a device node", true,
         [](const fs::path& f, const fs::path& aside) {
             ::mknod(aside.c_str(), S_IFCHR | 0600, makedev(1, 3));
             fs::create_symlink(aside, f);
         }},
        {"a folder", false, [](const fs::path& f, const fs::path&) { fs::create_directory(f); }},
        {"a link that leads nowhere", false,
         [](const fs::path& f, const fs::path& aside) { fs::create_symlink(aside, f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !root) {
            std::printf("not tested without root (mknod): %s\n", c.name);
            continue;
        }
        const SettingsFolder folder;
        const SettingsStore store(folder.path());
        const fs::path file = store.nativeFilePath();
        const fs::path aside = native(folder.path()) / "elsewhere";
        c.make(file, aside);
        const auto before = fs::symlink_status(file).type();
        const auto targetBefore = fs::symlink_status(aside).type();
        ASSERT_NE(before, fs::file_type::not_found);

        // A reader that waited for a writer of the FIFO would hang here.
        auto loading = std::async(std::launch::async, [&store] { return store.load(); });
        if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            // Let the blocked reader go, so that the test ends.
            const fs::path fifo = before == fs::file_type::symlink ? aside : file;
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            loading.wait();
            ADD_FAILURE() << "reading the settings waited for a writer";
            continue;
        }
        const auto loaded = loading.get();
        EXPECT_EQ(loaded.status, Status::Unreadable);
        EXPECT_EQ(loaded.settings, Settings{});

        SettingsStore::SaveFailure failure;
        EXPECT_FALSE(store.save(customSettings(), &failure));
        EXPECT_FALSE(failure.why.isEmpty());
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        EXPECT_EQ(fs::symlink_status(aside).type(), targetBefore);
    }
}

// A settings file kept elsewhere and linked into place (as dotfile managers
// do) is saved where it lives; the link stays a link, and the file keeps
// its permissions.
TEST(SettingsFileHazards, ALinkToARegularFileHasItsTargetReplaced) {
    const SettingsFolder folder;
    const SettingsStore store(folder.path());
    const fs::path kept = native(folder.path()) / "dotfiles" / "kelvaro.ini";
    fs::create_directories(kept.parent_path());
    { std::ofstream(kept) << "hand-made\n"; }
    fs::create_symlink(kept, store.nativeFilePath());

    for (const Settings& choices : {Settings{}, customSettings()}) {
        ASSERT_TRUE(store.save(choices));
        EXPECT_EQ(fs::symlink_status(store.nativeFilePath()).type(), fs::file_type::symlink);
        EXPECT_EQ(fs::read_symlink(store.nativeFilePath()), kept);
        EXPECT_EQ(store.load().settings, choices);
        fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write);
    }
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"kelvaro.conf", "settings.ini"}));
    EXPECT_EQ(QDir(QFile::decodeName(kept.parent_path().c_str()))
                  .entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"kelvaro.ini"});
}

} // namespace
