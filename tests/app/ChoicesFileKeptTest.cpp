// The second settings file, kelvaro.conf, when it is there but cannot be
// read: the program starts on the factory choices for it, says so, and
// leaves the file as it is (its bytes and its permissions) until the user
// changes one of its choices and presses Ok.
#include "WindowFixture.h"
#include "app/PreferencesController.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"
#include "settings/SoundPane.h"

#include "../settings/AsUnprivilegedUser.h"

#include <QCheckBox>
#include <QDir>
#include <QPushButton>

#include <fstream>
#include <sstream>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class ChoicesFileKeptTest : public WindowFixture {
protected:
    QString conf() const { return QDir(folder.path()).filePath(QStringLiteral("kelvaro.conf")); }
    std::string confBytes() const {
        std::ifstream in(QFile::encodeName(conf()).toStdString(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    unsigned confMode() const {
        struct stat status {};
        return ::stat(QFile::encodeName(conf()).constData(), &status) == 0 ? status.st_mode & 0777
                                                                           : 0u;
    }
    void writeConf(const std::string& bytes, unsigned mode) const {
        std::ofstream(QFile::encodeName(conf()).toStdString(), std::ios::binary) << bytes;
        ::chmod(QFile::encodeName(conf()).constData(), mode);
    }
    // The window as at start-up, with what it tells the user kept in m_told.
    void openAndListen() {
        openWindow();
        window->preferences().setNotice(
            [this](const QString& text, const std::function<void()>& done) {
                m_told << text;
                done();
            });
        window->preferences().tellIfUnreadable();
    }
    PreferencesDialog& openDialog() {
        window->preferences().openDialog();
        return window->preferences().dialog();
    }
    QStringList m_told;
};

// A user's second file, with the sound off, in each way it may fail to be
// read.
TEST_F(ChoicesFileKeptTest, AFileThatCannotBeReadIsKeptUntilTheUserChangesOneOfItsChoices) {
    KELVARO_RUN_UNPRIVILEGED();
    const std::string own = "[Sound]\nEnabled=false\n";
    const struct {
        const char* name;
        std::string bytes;
        unsigned mode;
    } cases[] = {
        {"no permission at all (mode 000)", own, 0000},
        {"write only (mode 200)", own, 0200},
        {"larger than any file of ours", own + std::string(70 * 1024, '#'), 0640},
        {"a file that does not parse", "[Sound\nEnabled=false\n", 0640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.remove();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        writeSettings(Settings{});
        writeConf(c.bytes, c.mode);
        m_told.clear();
        openAndListen();
        ASSERT_EQ(m_told.size(), 1);
        EXPECT_TRUE(m_told.front().contains(conf())) << m_told.front().toStdString();
        EXPECT_FALSE(m_told.front().contains(QStringLiteral("settings.ini")));
        EXPECT_TRUE(window->settings().sound.enabled); // the factory choice

        // Ok without a change, a change of the other file's choices, and
        // closing: the file stays as it was.
        openDialog().page()->okButton()->click();
        openDialog();
        window->preferences().dialog().page()->optionBox(Settings::LeftHanded)->click();
        window->preferences().dialog().page()->okButton()->click();
        ASSERT_TRUE(window->close());
        window.reset();
        EXPECT_EQ(confMode(), c.mode);
        ::chmod(QFile::encodeName(conf()).constData(), 0600);
        EXPECT_EQ(confBytes(), c.bytes);
        ::chmod(QFile::encodeName(conf()).constData(), c.mode);
        EXPECT_EQ(m_told.size(), 1); // and nothing more to complain about

        // Qt keeps each INI file it has parsed for the rest of the process
        // and parses it again only when its size or time changes; a new
        // start parses it afresh, as a new time makes it here.
        const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
        ::utimensat(AT_FDCWD, QFile::encodeName(conf()).constData(), later, 0);

        // A choice of its own, changed and confirmed, replaces it; the new
        // file keeps what the user allowed others, and its owner can read it.
        openAndListen();
        openDialog();
        window->preferences().dialog().page()->soundPane()->playOnClickBox()->click();
        window->preferences().dialog().page()->okButton()->click();
        EXPECT_EQ(confMode(), c.mode | 0600);
        EXPECT_FALSE(SettingsStore(folder.path()).load().settings.sound.playOnClick);
        window.reset();
    }
}

// A save that fails on the second file names that file and says why.
TEST_F(ChoicesFileKeptTest, AFailedSaveOfTheSecondFileNamesIt) {
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("kelvaro.conf/in-the-way")));
    openAndListen();
    openDialog();
    window->preferences().dialog().page()->soundPane()->playOnClickBox()->click();
    window->preferences().dialog().page()->okButton()->click();
    // Told at start that it could not be read, then that it could not be saved.
    ASSERT_EQ(m_told.size(), 2);
    EXPECT_TRUE(m_told.back().contains(conf())) << m_told.back().toStdString();
    EXPECT_FALSE(m_told.back().contains(QStringLiteral("settings.ini")));
    EXPECT_TRUE(m_told.back().contains(QStringLiteral("not a regular file")))
        << m_told.back().toStdString();
}

} // namespace
