// The user's choices between the window, the preferences dialog and the
// settings file: a live preview of each edit, Ok keeps, Cancel goes back,
// and a save that fails is told before the window closes.
#include "FretboardView.h"
#include "PictureButton.h"
#include "PreferencesController.h"
#include "PreferencesDialog.h"
#include "PreferencesPage.h"
#include "StaffView.h"
#include "TitleBar.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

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

// A settings file that is there but cannot be read keeps the user's choices
// that may be in it: Cancel writes nothing over it; only Ok replaces it.
TEST_F(PreferencesFlowTest, CancelNeverWritesOverAFileThatCouldNotBeRead) {
    const QString path = QDir(folder.path()).filePath(QStringLiteral("settings.ini"));
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("settings.ini")));
    openWindow();
    int notices = 0;
    window->preferences().setSaveFailureNotice(
        [&](const QString&, const std::function<void()>& done) {
            ++notices;
            done();
        });
    openDialog();
    tick(Settings::ShowInfo);
    dialog().page()->cancelButton()->click();
    EXPECT_TRUE(QFileInfo(path).isDir()); // untouched
    EXPECT_EQ(notices, 0);                // and nothing to complain about
    EXPECT_TRUE(window->close());         // closing writes nothing either
}

// Closing when the choices cannot be saved: the user is told first, with
// the same warning as Ok and Cancel give, and the window closes after.
TEST_F(PreferencesFlowTest, ClosingWhenSavingFailsWarnsThenCloses) {
    openWindow();
    blockSaving();
    QString told;
    std::function<void()> afterWarning;
    window->preferences().setSaveFailureNotice(
        [&](const QString& text, const std::function<void()>& done) {
            told = text;
            afterWarning = done;
        });
    EXPECT_FALSE(window->close()); // not yet: the warning is open
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(told, window->preferences().store().saveFailureText());
    ASSERT_TRUE(afterWarning);
    afterWarning(); // the user closes the warning
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreferencesFlowTest, AFailedSaveAfterOkIsTold) {
    openWindow();
    blockSaving();
    QStringList told;
    window->preferences().setSaveFailureNotice(
        [&](const QString& text, const std::function<void()>& done) {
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

} // namespace
