// The preferences dialog together with the real main window.
#include "ClientSurface.h"
#include "FretboardView.h"
#include "MainWindow.h"
#include "NotesCircle.h"
#include "PictureButton.h"
#include "PreferencesTestSupport.h"
#include "StaffView.h"
#include "TitleBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kelvaro;
using namespace kelvaro::test;

namespace {

// Attaches the preferences dialog to a real, shown main window and follows edits from the dialog's
// controls to the window's views and the settings lines in a folder. Each test calls start()
// itself, so a test can write the settings file before the dialog receives its store. Save failure
// texts collect in notices instead of opening a message.
class MainWindowPreferencesTest : public ::testing::Test {
protected:
    void start() {
        window = std::make_unique<MainWindow>();
        dialog = new PreferencesDialog(*window, SettingsStore(folder.path()), window.get());
        dialog->setSaveFailureNotice([this](const QString& text) { notices.append(text); });
        window->attachPreferences(dialog);
        window->move(100, 80);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Declared before window, so it is destroyed after it: members go in reverse order.
    SettingsFolder folder;
    std::unique_ptr<MainWindow> window;
    PreferencesDialog* dialog = nullptr;
    QStringList notices;
};

TEST_F(MainWindowPreferencesTest, ThePreferencesButtonOpensTheDialogModally) {
    start();
    EXPECT_EQ(&window->preferences(), static_cast<const PreferenceSource*>(dialog));
    bool wasOpen = false;
    // Queued before the click, because the click does not return while the modal dialog runs. The
    // timer fires inside that loop, records the state and presses Cancel, which lets the click
    // return.
    QTimer::singleShot(0, dialog, [&] {
        wasOpen = dialog->isVisible() && dialog->isModal() && dialog->prefsOpen();
        QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    });
    QTest::mouseClick(window->titleBar()->preferencesButton(), Qt::LeftButton);
    EXPECT_TRUE(wasOpen);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(folder.lines(), factoryLines()); // Cancel saved
}

TEST_F(MainWindowPreferencesTest, DrillTypesArrangeTheWindow) {
    start();
    auto* fretboard = window->fretboard();
    // Type 4 comes twice, so the grip goes from the client to the fretboard and back again. Type 0
    // shows the fretboard but leaves it disabled.
    const struct {
        int type;
        bool fretboardVisible, fretboardEnabled, staffVisible, circleVisible, gripOnClient;
    } cases[] = {
        {4, false, false, false, true, true}, {0, true, false, false, true, false},
        {2, true, true, true, false, false},  {4, false, false, false, true, true},
        {1, true, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        dialog->drillTypeList()->setCurrentIndex(c.type);
        // Setting the index from code does not emit QComboBox::activated, so the change handler is
        // called by hand.
        dialog->suiComboBox3Change();
        EXPECT_EQ(fretboard->isVisible(), c.fretboardVisible);
        EXPECT_EQ(fretboard->isEnabled(), c.fretboardEnabled);
        EXPECT_EQ(window->staff()->isVisible(), c.staffVisible);
        EXPECT_EQ(window->notesCircle()->isVisible(), c.circleVisible);
        // The casts give both branches one pointer type, which the conditional operator needs.
        EXPECT_EQ(window->grip()->parentWidget(), c.gripOnClient
                                                      ? static_cast<QWidget*>(window->client())
                                                      : static_cast<QWidget*>(fretboard));
        EXPECT_TRUE(window->grip()->isVisible());
        EXPECT_EQ(window->grip()->pos(), QPoint(780, 486)); // keeps its place
    }
    // On the window itself the grip follows the window's corner.
    dialog->drillTypeList()->setCurrentIndex(4);
    dialog->suiComboBox3Change();
    EXPECT_TRUE(window->grip()->isVisible());
    // Growing from 802 x 502 adds 200 and 100, which takes the grip from (780, 486) to (980, 586).
    window->resize(1002, 602);
    EXPECT_EQ(window->grip()->pos(), QPoint(980, 586));
}

TEST_F(MainWindowPreferencesTest, ALeftHandedFilePutsTheStartButtonAtTheRight) {
    auto lines = factoryLines();
    // The ninth line holds the hand, and -1 reads as set. It must be written before start() builds
    // the dialog.
    lines[8] = "-1";
    folder.write(lines);
    start();
    EXPECT_TRUE(window->limits().LeftHanded);
    EXPECT_EQ(window->startButton()->x(), window->width() - window->startButton()->width() - 10);
    window->resize(1002, 602);
    // QRect::right() is x + width - 1, hence the extra 1. The gap is 8 here and 10 above because
    // the window is 2 wider than its client.
    EXPECT_EQ(window->client()->width() - window->startButton()->geometry().right() - 1, 8);

    dialog->show();
    dialog->optionBox(SettingsRecord::LeftHandedOption)->setChecked(false);
    EXPECT_EQ(window->startButton()->x(), 3);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton); // back to the file's choice
    EXPECT_TRUE(window->limits().LeftHanded);
    EXPECT_EQ(window->client()->width() - window->startButton()->geometry().right() - 1, 8);
}

TEST_F(MainWindowPreferencesTest, ClosingSavesAndClosesEvenWhenSavingFails) {
    start();
    // No Ok follows: closing alone must write the chosen row to the fourth line.
    dialog->drillModeList()->setCurrentIndex(5);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(folder.lines()[3], "5");

    SettingsFolder blocked;
    blocked.blockTheFile();
    auto other = std::make_unique<MainWindow>();
    auto* otherDialog = new PreferencesDialog(*other, SettingsStore(blocked.path()), other.get());
    otherDialog->setSaveFailureNotice([this](const QString& text) { notices.append(text); });
    other->attachPreferences(otherDialog);
    other->show();
    EXPECT_TRUE(other->close());
    EXPECT_FALSE(other->isVisible());
    // Both dialogs append to this list, so a failed save on closing stays silent.
    EXPECT_TRUE(notices.isEmpty());
}

} // namespace
