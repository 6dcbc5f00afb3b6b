// The progress window filled from a recorded history: the drills, the
// weakest positions and what is due, export and deletion.
#include "ProgressWindow.h"
#include "DrillTexts.h"
#include "HistoryRecorder.h"
#include "MainWindow.h"
#include "ProgressController.h"
#include "TrendChart.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = std::make_unique<HistoryRecorder>(
            QDir(folder.path()).filePath("data/history.sqlite").toStdString(),
            [this] { return clock; });
        window = std::make_unique<MainWindow>(SettingsStore(folder.path()));
        controller = new ProgressController(*window, *recorder);
    }
    void drill(DrillType type, std::initializer_list<std::tuple<Position, bool, int>> answers) {
        recorder->drillBegun(type, 3, false);
        for (const auto& [position, correct, ms] : answers) {
            recorder->judged({type, 3, {"a1", position}, "s6f5", correct, ms, false});
            clock += 60'000;
        }
    }

    QTemporaryDir folder;
    std::int64_t clock = QDateTime::currentMSecsSinceEpoch() - 3LL * 24 * 3600 * 1000;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<MainWindow> window;
    ProgressController* controller = nullptr;
};

TEST_F(ProgressWindowTest, ShowsTheDrillsTheWeakestPositionsAndWhatIsDue) {
    drill(DrillType::ShowNote, {{{6, 5}, false, 2500}, {{6, 5}, false, 2000}, {{6, 7}, true, 900}});
    clock += 24LL * 3600 * 1000; // the next day
    drill(DrillType::ShowNote, {{{6, 7}, true, 800}, {{5, 2}, true, 4000}});
    controller->openWindow();
    ProgressWindow& progress = *controller->window();
    EXPECT_EQ(progress.windowTitle(), "Kelvaro Progress");
    EXPECT_FALSE(progress.notice()->isVisible());
    ASSERT_EQ(progress.sessionTable()->rowCount(), 2);
    EXPECT_EQ(progress.sessionTable()->item(0, 1)->text(), "Show note"); // newest first
    EXPECT_EQ(progress.sessionTable()->item(0, 3)->text(), "2");
    EXPECT_EQ(progress.sessionTable()->item(1, 5)->text(), "33 %");
    EXPECT_EQ(progress.trendChart()->trend().size(), 2u);

    progress.skillList()->setCurrentIndex(static_cast<int>(Skill::StaffToPosition));
    ASSERT_GE(progress.weakestList()->count(), 3);
    EXPECT_TRUE(
        progress.weakestList()->item(0)->text().startsWith("String 6, fret 5 (A): 0 % right"))
        << progress.weakestList()->item(0)->text().toStdString();
    EXPECT_TRUE(progress.reviewButton()->isEnabled()); // the misses are due at once

    progress.skillList()->setCurrentIndex(static_cast<int>(Skill::PositionToName));
    EXPECT_EQ(progress.weakestList()->item(0)->text(), "No answers for this skill yet.");
    EXPECT_FALSE(progress.reviewButton()->isEnabled());
}

TEST_F(ProgressWindowTest, ExportsEveryAnswerAndDeletesThemAll) {
    drill(DrillType::NameNote, {{{1, 1}, true, 700}, {{1, 2}, false, 1700}});
    const QString csv = QDir(folder.path()).filePath("out.csv");
    ASSERT_TRUE(controller->exportTo(csv, false));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    EXPECT_EQ(lines.size(), 4); // header, two answers, and the last line's end
    EXPECT_TRUE(lines[1].contains("position-to-name"));

    controller->openWindow();
    EXPECT_TRUE(controller->clearHistory());
    EXPECT_EQ(controller->window()->sessionTable()->rowCount(), 0);
    EXPECT_TRUE(recorder->store().answers().empty());
}

TEST_F(ProgressWindowTest, SaysWhenTheHistoryIsOff) {
    QFile blocker(QDir(folder.path()).filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    drill(DrillType::Flash, {{{3, 3}, true, 900}}); // drills go on regardless
    controller->openWindow();
    EXPECT_TRUE(controller->window()->notice()->text().startsWith("History is off"))
        << controller->window()->notice()->text().toStdString();
    EXPECT_EQ(controller->window()->sessionTable()->rowCount(), 0);
}

// Escape closes the window, as it closes a dialog.
TEST_F(ProgressWindowTest, EscapeClosesIt) {
    controller->openWindow();
    ProgressWindow* progress = controller->window();
    ASSERT_TRUE(progress->isVisible());
    QApplication::setActiveWindow(progress);
    QTest::keyClick(progress, Qt::Key_Escape);
    EXPECT_FALSE(progress->isVisible());
}

// It opens beside the main window, or over it when there is no room (the
// test screen is no larger than the main window), never in the screen's
// corner; moved and closed, it opens again where the user left it.
TEST_F(ProgressWindowTest, OpensBesideTheMainWindowAndComesBackWhereItWasLeft) {
    const QRect available = window->screen()->availableGeometry();
    window->move(available.topLeft() + QPoint(10, 20));
    window->show();
    controller->openWindow();
    ProgressWindow& progress = *controller->window();
    EXPECT_EQ(
        progress.pos(),
        WindowPlacement::beside(window->frameGeometry(), progress.size(), available).topLeft());
    EXPECT_NE(progress.pos(), available.topLeft());
    const QPoint left = progress.pos() + QPoint(30, 15);
    progress.move(left);
    progress.close();
    controller->openWindow();
    EXPECT_EQ(progress.pos(), left);
}

// A counted drill stopped before its last question says so; a finished one
// and a timed one are listed by their mode.
TEST(ProgressWindowDrills, AStoppedDrillIsListedAsStopped) {
    const struct {
        const char* name;
        int mode;
        int answers;
        const char* listed;
    } cases[] = {
        {"stopped after 2 of 20", 3, 2, "stopped after 2 of 20"},
        {"stopped before any answer", 4, 0, "stopped after 0 of 50"},
        {"all 20 answered", 3, 20, "20 questions"},
        {"a timed drill", 0, 2, "1min (time mode)"},
    };
    ProgressWindow progress;
    QStringList modes;
    for (int i = 0; i < DrillModeCount; ++i)
        modes << DrillTexts::modeName(i);
    progress.setDrillNames({"Name note"}, modes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SessionSummary drill;
        drill.drillMode = c.mode;
        drill.questions = c.answers;
        drill.correct = c.answers;
        progress.setSessions({drill});
        EXPECT_EQ(progress.sessionTable()->item(0, 2)->text(), c.listed);
        EXPECT_EQ(progress.sessionTable()->item(0, 3)->text(), QString::number(c.answers));
    }
}

} // namespace
