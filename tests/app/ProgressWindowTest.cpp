// The progress window filled from a recorded history: the drills, the
// weakest positions and what is due, export and deletion.
#include "views/ProgressWindow.h"
#include "ProgressLoad.h"
#include "app/HistoryRecorder.h"
#include "app/MainWindow.h"
#include "app/ProgressController.h"
#include "app/WindowPlacement.h"
#include "history/HistoryExport.h"
#include "model/SpellingTable.h"
#include "views/DrillTexts.h"
#include "views/TrendChart.h"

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

#include <csignal>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace kelvaro;

namespace {

class ProgressWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = std::make_unique<HistoryRecorder>(
            QDir(folder.path()).filePath("data/history.sqlite").toStdString(),
            [this] { return clock; });
        window = std::make_unique<MainWindow>(SettingsStore(folder.path()));
        controller = new ProgressController(*window, *window->fretboard(), *recorder, spellings);
    }
    void drill(DrillType type, std::initializer_list<std::tuple<Position, bool, int>> answers) {
        recorder->drillBegun(type, 3, false);
        for (const auto& [position, correct, ms] : answers) {
            recorder->judged({type,
                              3,
                              {Spelling::parse("a1"), position},
                              Answer::at(position),
                              correct,
                              ms,
                              false});
            clock += 60'000;
        }
    }

    QTemporaryDir folder;
    std::int64_t clock = QDateTime::currentMSecsSinceEpoch() - 3LL * 24 * 3600 * 1000;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<MainWindow> window;
    SpellingTable spellings; // the window's, as MainWindow hands it over
    ProgressController* controller = nullptr;
};

TEST_F(ProgressWindowTest, ShowsTheDrillsTheWeakestPositionsAndWhatIsDue) {
    drill(DrillType::ShowNote, {{{6, 5}, false, 2500}, {{6, 5}, false, 2000}, {{6, 7}, true, 900}});
    clock += 24LL * 3600 * 1000; // the next day
    drill(DrillType::ShowNote, {{{6, 7}, true, 800}, {{5, 2}, true, 4000}});
    ProgressWindow& progress = openLoaded(*controller);
    EXPECT_EQ(progress.windowTitle(), "Kelvaro Progress");
    EXPECT_FALSE(progress.notice()->isVisible());
    ASSERT_EQ(progress.sessionTable()->rowCount(), 2);
    EXPECT_EQ(progress.sessionTable()->item(0, 1)->text(), "Show note"); // newest first
    EXPECT_EQ(progress.sessionTable()->item(0, 3)->text(), "2");
    EXPECT_EQ(progress.sessionTable()->item(1, 5)->text(), "33 %");
    EXPECT_EQ(progress.trendChart()->trend().size(), 2u);

    chooseSkill(*controller, Skill::StaffToPosition);
    ASSERT_GE(progress.weakestList()->count(), 3);
    EXPECT_TRUE(
        progress.weakestList()->item(0)->text().startsWith("String 6, fret 5 (A): 0 % right"))
        << progress.weakestList()->item(0)->text().toStdString();
    EXPECT_TRUE(progress.reviewButton()->isEnabled()); // the misses are due at once

    chooseSkill(*controller, Skill::PositionToName);
    EXPECT_EQ(progress.weakestList()->item(0)->text(), "No answers for this skill yet.");
    EXPECT_FALSE(progress.reviewButton()->isEnabled());
}

TEST_F(ProgressWindowTest, ExportsEveryAnswerSaysSoAndDeletesThemAll) {
    drill(DrillType::NameNote, {{{1, 1}, true, 700}, {{1, 2}, false, 1700}});
    controller->openWindow();
    for (const bool json : {false, true}) {
        const QString target = QDir(folder.path()).filePath(json ? "out.json" : "out.csv");
        QSignalSpy finished(controller, &ProgressController::exportFinished);
        controller->exportTo(target, json);
        ASSERT_TRUE(finished.count() > 0 || finished.wait(20'000));
        EXPECT_TRUE(finished.at(0).at(0).toBool());
        const QString message = finished.at(0).at(1).toString();
        EXPECT_EQ(message, QStringLiteral("The history was exported to %1.").arg(target));
        EXPECT_EQ(controller->window()->notice()->text(), message);
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::ostringstream expected; // the same bytes as the writers give
        json ? writeJson(expected, recorder->store().answers())
             : writeCsv(expected, recorder->store().answers());
        EXPECT_EQ(file.readAll().toStdString(), expected.str());
    }

    EXPECT_TRUE(controller->clearHistory());
    EXPECT_EQ(controller->window()->sessionTable()->rowCount(), 0);
    EXPECT_TRUE(recorder->store().answers().empty());
}

// Opening a pipe for writing would wait for a reader, and a device or a
// folder is no place for an export: each is refused before anything is
// opened, and the call comes back at once with the reason. (The test
// program's time limit catches a call that would wait.)
TEST_F(ProgressWindowTest, ExportRefusesWhatIsNotARegularFile) {
    drill(DrillType::NameNote, {{{1, 1}, true, 700}});
    const QString fifo = QDir(folder.path()).filePath("pipe.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString directory = QDir(folder.path()).filePath("a folder.csv");
    ASSERT_TRUE(QDir().mkpath(directory));
    for (const QString& target : {fifo, directory, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(target.toStdString());
        QSignalSpy finished(controller, &ProgressController::exportFinished);
        controller->exportTo(target, false);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_FALSE(finished.at(0).at(0).toBool());
        EXPECT_EQ(
            finished.at(0).at(1).toString(),
            QStringLiteral("%1 is not a regular file; the history was not exported.").arg(target));
    }
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode)); // left as it was
}

// A write that fails part way (here the file size limit, as a full disk
// would) keeps the previous export whole and leaves no part of the new one.
TEST_F(ProgressWindowTest, AFailedExportKeepsThePreviousFileAndLeavesNoPart) {
    for (int i = 0; i < 4; ++i)
        drill(DrillType::ShowNote, {{{6, 5}, false, 2500},
                                    {{6, 7}, true, 900},
                                    {{5, 2}, true, 800},
                                    {{4, 2}, true, 800},
                                    {{3, 2}, true, 800},
                                    {{2, 2}, true, 800},
                                    {{1, 2}, true, 800},
                                    {{1, 3}, true, 800},
                                    {{1, 4}, true, 800},
                                    {{1, 5}, true, 800}});
    QDir exports(QDir(folder.path()).filePath("exports"));
    ASSERT_TRUE(exports.mkpath("."));
    const QString target = exports.filePath("history.csv");
    const QByteArray previous = "the previous export\r\n";
    {
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(previous);
    }
    recorder->store();             // the history file written before the limit
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails instead
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &original), 0);
    rlimit small = original;
    small.rlim_cur = 1024; // well under the export of forty answers
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QSignalSpy finished(controller, &ProgressController::exportFinished);
    controller->exportTo(target, false);
    const bool ended = finished.count() > 0 || finished.wait(20'000);
    ::setrlimit(RLIMIT_FSIZE, &original);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_EQ(finished.at(0).at(1).toString(),
              QStringLiteral("The history could not be written to %1.").arg(target));
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), previous);
    EXPECT_EQ(exports.entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{"history.csv"});
}

// A long history lists its newest drills, and older ones a page at a time
// as the list is scrolled to its end.
TEST_F(ProgressWindowTest, ALongHistoryListsItsDrillsAPageAtATime) {
    const int drills = ProgressController::ListedDrills + 3;
    for (int i = 0; i < drills; ++i)
        drill(DrillType::ShowNote, {{{1 + i % 6, i % 12}, i % 2 == 0, 900}});
    ProgressWindow& progress = openLoaded(*controller);
    QTableWidget& table = *progress.sessionTable();
    ASSERT_EQ(table.rowCount(), ProgressController::ListedDrills);
    EXPECT_EQ(table.item(0, 4)->text(), "1"); // the newest drill, answered right
    ASSERT_TRUE(loadedAfter(*controller, [&] { table.scrollToBottom(); }));
    ASSERT_EQ(table.rowCount(), drills);
    EXPECT_EQ(table.item(drills - 1, 0)->text(),
              QDateTime::fromMSecsSinceEpoch(recorder->store().sessions().back().startedUtcMs)
                  .toString("yyyy-MM-dd hh:mm")); // the oldest
    table.scrollToTop();
    table.scrollToBottom(); // nothing older: the list stays as it is
    QTest::qWait(50);
    EXPECT_EQ(table.rowCount(), drills);
}

TEST_F(ProgressWindowTest, SaysWhenTheHistoryIsOff) {
    QFile blocker(QDir(folder.path()).filePath("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    drill(DrillType::Flash, {{{3, 3}, true, 900}}); // drills go on regardless
    openLoaded(*controller);
    EXPECT_TRUE(controller->window()->notice()->text().startsWith("History is off"))
        << controller->window()->notice()->text().toStdString();
    EXPECT_EQ(controller->window()->sessionTable()->rowCount(), 0);
}

// Escape closes the window, as it closes a dialog.
// The main window's own progress window first opens on the skill of the
// drill chosen there.
TEST_F(ProgressWindowTest, FirstOpensOnTheSkillOfTheDrillChosenInTheMainWindow) {
    Settings chosen = window->settings();
    chosen.drillType = static_cast<int>(DrillType::HearNote);
    window->applySettings(chosen);
    EXPECT_EQ(openLoaded(window->progress()).skill(), skillOf(DrillType::HearNote));
}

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
