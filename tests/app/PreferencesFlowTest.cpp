// The user's choices between the window, the preferences dialog and the
// settings file: a live preview of each edit, Ok keeps, Cancel goes back,
// and a save that fails is told before the window closes.
#include "WindowFixture.h"
#include "app/PreferencesController.h"
#include "app/TitleBar.h"
#include "settings/PreferencesDialog.h"
#include "settings/PreferencesPage.h"
#include "views/FretboardView.h"
#include "views/PictureButton.h"
#include "views/StaffView.h"

#include "../settings/AsUnprivilegedUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class PreferencesFlowTest : public WindowFixture {
protected:
    PreferencesDialog& dialog() { return window->preferences().dialog(); }
    void openDialog() {
        QTest::mouseClick(window->titleBar()->preferencesButton(), Qt::LeftButton, {}, {20, 20});
        ASSERT_TRUE(dialog().isVisible());
    }
    void tick(Settings::Option option) {
        QTest::mouseClick(dialog().page()->optionBox(option), Qt::LeftButton, {}, {6, 6});
    }
    void pickDrillType(int index) {
        QComboBox* list = dialog().page()->drillTypeList();
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }
    // A folder where the settings file should be: saving can only fail.
    void blockSaving() {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("settings.ini/in-the-way")));
    }
};

TEST_F(PreferencesFlowTest, TheDialogOpensWithoutBlockingAndPreviewsEveryEdit) {
    openWindow();
    openDialog(); // returns at once: the test goes on while the dialog is open
    EXPECT_TRUE(dialog().isModal());
    tick(Settings::LeftHanded);
    EXPECT_TRUE(window->fretboard()->leftHanded());
    tick(Settings::WhiteStaff);
    EXPECT_TRUE(window->staff()->isWhite());
    pickDrillType(static_cast<int>(DrillType::Visualize));
    EXPECT_FALSE(window->fretboard()->isVisible());
}

TEST_F(PreferencesFlowTest, OkKeepsAndSavesTheEdits) {
    openWindow();
    openDialog();
    tick(Settings::LeftHanded);
    pickDrillType(static_cast<int>(DrillType::WriteNote));
    dialog().page()->okButton()->click();
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_TRUE(window->settings().option(Settings::LeftHanded));
    EXPECT_EQ(window->settings().type(), DrillType::WriteNote);
    EXPECT_EQ(savedSettings(), window->settings());
    EXPECT_EQ(engine().settings(), window->settings());
}

// Cancel puts back the choices the dialog opened with, however many edits
// were previewed, and the file gets those, never the cancelled edits.
TEST_F(PreferencesFlowTest, CancelGoesBackToTheChoicesItOpenedWith) {
    openWindow();
    const Settings before = window->settings();
    openDialog();
    tick(Settings::LeftHanded);
    tick(Settings::WhiteStaff);
    pickDrillType(static_cast<int>(DrillType::Flash));
    dialog().page()->cancelButton()->click();
    EXPECT_EQ(window->settings(), before);
    EXPECT_FALSE(window->fretboard()->leftHanded());
    EXPECT_FALSE(window->staff()->isWhite());
    EXPECT_EQ(savedSettings(), before);
}

// Whatever stands at the settings file's place and cannot be read may hold
// the user's choices: the user is told once, and neither Cancel, nor Ok
// without a change, nor closing writes over it.
TEST_F(PreferencesFlowTest, AFileThatCouldNotBeReadIsToldOnceAndKept) {
    const struct {
        const char* name;
        void (*make)(const QString& path);
        bool (*stillThere)(const QString& path);
    } cases[] = {
        {"a folder", [](const QString& path) { QDir().mkpath(path); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
        {"a FIFO", [](const QString& path) { ::mkfifo(QFile::encodeName(path), 0600); },
         [](const QString& path) {
             struct stat status {};
             return ::lstat(QFile::encodeName(path), &status) == 0 && S_ISFIFO(status.st_mode);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir scratch;
        const QString path = QDir(scratch.path()).filePath(QStringLiteral("settings.ini"));
        c.make(path);
        window = std::make_unique<MainWindow>(SettingsStore(scratch.path()), &random);
        window->show();
        QStringList told;
        window->preferences().setNotice(
            [&](const QString& text, const std::function<void()>& done) {
                told << text;
                done();
            });
        window->preferences().tellIfUnreadable();
        EXPECT_EQ(told, QStringList{window->preferences().store().readFailureText()});

        openDialog();
        tick(Settings::ShowInfo);
        dialog().page()->cancelButton()->click();
        openDialog();
        dialog().page()->okButton()->click(); // nothing changed
        window->switchSkin();
        EXPECT_TRUE(window->close());
        EXPECT_TRUE(c.stillThere(path));
        EXPECT_EQ(told.size(), 1); // and nothing more to complain about
    }
}

// The user's own file that the program may not read (mode 200): kept until
// the user changes a choice and presses Ok, which replaces it.
TEST_F(PreferencesFlowTest, AChangeConfirmedWithOkReplacesAFileThatCouldNotBeRead) {
    KELVARO_RUN_UNPRIVILEGED();
    Settings stored;
    stored.skin = "fender";
    writeSettings(stored);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
    openWindow();
    int told = 0;
    window->preferences().setNotice([&](const QString&, const std::function<void()>& done) {
        ++told;
        done();
    });
    window->preferences().tellIfUnreadable();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(window->settings(), Settings{});

    const auto mode = [&path] {
        struct stat status {};
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777
                                                                         : 0u;
    };
    openDialog();
    dialog().page()->okButton()->click(); // Ok, but no change
    EXPECT_EQ(mode(), 0200u);
    openDialog();
    tick(Settings::WhiteStaff);
    dialog().page()->okButton()->click();
    EXPECT_EQ(savedSettings(), window->settings());
    EXPECT_TRUE(window->settings().option(Settings::WhiteStaff));
    EXPECT_EQ(told, 1);
}

// A program ended from outside while the dialog is open saves the choices
// confirmed so far, never the edits it is previewing.
TEST_F(PreferencesFlowTest, AnUnattendedSaveKeepsOnlyConfirmedChoices) {
    openWindow();
    openDialog();
    tick(Settings::LeftHanded);
    ASSERT_TRUE(window->settings().option(Settings::LeftHanded)); // previewed
    EXPECT_TRUE(window->preferences().saveUnattended());
    EXPECT_FALSE(savedSettings().option(Settings::LeftHanded));
    dialog().page()->okButton()->click();
    EXPECT_TRUE(window->preferences().saveUnattended());
    EXPECT_TRUE(savedSettings().option(Settings::LeftHanded));
}

// Closing when the choices cannot be saved: the user is told first, with
// the same warning as Ok and Cancel give, and the window closes after.
TEST_F(PreferencesFlowTest, ClosingWhenSavingFailsWarnsThenCloses) {
    openWindow();
    blockSaving();
    QString told;
    std::function<void()> afterWarning;
    window->preferences().setNotice([&](const QString& text, const std::function<void()>& done) {
        told = text;
        afterWarning = done;
    });
    EXPECT_FALSE(window->close()); // not yet: the warning is open
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(told.contains(window->preferences().store().filePath())) << told.toStdString();
    ASSERT_TRUE(afterWarning);
    afterWarning(); // the user closes the warning
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreferencesFlowTest, AFailedSaveAfterOkIsTold) {
    openWindow();
    blockSaving();
    QStringList told;
    window->preferences().setNotice([&](const QString& text, const std::function<void()>& done) {
        told << text;
        done();
    });
    openDialog();
    tick(Settings::Shake);
    dialog().page()->okButton()->click();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(window->preferences().store().filePath()));
    // The choices hold for this session all the same.
    EXPECT_FALSE(window->settings().option(Settings::Shake));
}

TEST_F(PreferencesFlowTest, StartUpShowsTheFileAndRewritesItInItsOwnForm) {
    Settings stored;
    stored.skin = "fender";
    stored.drillType = static_cast<int>(DrillType::NameNote);
    stored.setOption(Settings::LeftHanded, true);
    writeSettings(stored);
    openWindow();
    EXPECT_EQ(window->fretboard()->skin(), electricSkin());
    EXPECT_TRUE(window->fretboard()->leftHanded());
    EXPECT_EQ(window->startButton()->x(), 800 - 8 - 84);
    EXPECT_EQ(engine().settings().type(), DrillType::NameNote);
    EXPECT_EQ(savedSettings(), window->settings());
}

// A file already in the program's form is not written at start-up: on a
// full disk a needless write is a chance to lose it, and it leaves the file
// as the user last saw it.
TEST_F(PreferencesFlowTest, StartUpLeavesAFileInTheProgramsFormUntouched) {
    Settings stored;
    stored.drillType = static_cast<int>(DrillType::Flash);
    writeSettings(stored);
    const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.ini"));
    const QByteArray native = QFile::encodeName(path);
    const struct timespec old[2] = {{946684800, 0}, {946684800, 0}}; // 2000-01-01
    ASSERT_EQ(::utimensat(AT_FDCWD, native.constData(), old, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);
    openWindow();
    EXPECT_EQ(window->settings(), stored);
    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtime, before.st_mtime);
}

} // namespace
