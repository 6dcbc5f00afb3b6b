// The heatmap the progress window switches on, shown on the main window's
// fretboard while no drill runs.
#include "ProgressLoad.h"
#include "app/HistoryRecorder.h"
#include "app/MainWindow.h"
#include "app/ProgressController.h"
#include "model/InstrumentPresets.h"
#include "model/SpellingTable.h"
#include "views/FretboardView.h"
#include "views/ProgressWindow.h"
#include "views/TrendChart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

// Records answers under a clock the tests move themselves, loads them through the progress
// controller and reads the heatmap back from the main window's fretboard. The recorder writes to a
// history file in a temporary folder, and the controller is built on that recorder, the window and
// its fretboard. A test records its answers, calls openLoaded() and only then uses progress(),
// which dereferences the controller's window. Steps that read the history again go through
// loadedAfter() or chooseSkill(), since the figures arrive later; the heatmap switch and the
// measure are checked at once.
class ProgressHeatmapTest : public ::testing::Test {
protected:
    void SetUp() override {
        recorder = std::make_unique<HistoryRecorder>(
            QDir(folder.path()).filePath("history.sqlite").toStdString(), [this] { return clock; });
        window = std::make_unique<MainWindow>(SettingsStore(folder.path()));
        controller = new ProgressController(*window, *window->fretboard(), *recorder, spellings);
    }
    // Each answer is a position, whether it was right, and its time in milliseconds. The answer
    // recorded is at the asked position even for a miss, so the flag alone tells a miss from a
    // hit. The clock moves on a minute after each, which gives the answers of a drill distinct
    // times in rising order.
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
    FretboardView& board() { return *window->fretboard(); }
    ProgressWindow& progress() { return *controller->window(); }

    // Declared first and so destroyed last: the folder outlives the recorder that keeps its file
    // there.
    QTemporaryDir folder;
    // Starts a day back, so that the few minutes the drills add still leave the answers in the
    // past.
    std::int64_t clock = QDateTime::currentMSecsSinceEpoch() - 24LL * 3600 * 1000;
    std::unique_ptr<HistoryRecorder> recorder;
    std::unique_ptr<MainWindow> window;
    SpellingTable spellings; // the window's, as MainWindow hands it over
    ProgressController* controller = nullptr;
};

TEST_F(ProgressHeatmapTest, TheSwitchShowsTheChosenSkillByTheChosenMeasure) {
    // One miss and one hit at string 6, fret 5 make an accuracy of 1 / 2 = 0.5. The answer at
    // string 4, fret 4 comes from another type of drill and counts for another skill.
    drill(DrillType::ShowNote, {{{6, 5}, false, 2500}, {{6, 5}, true, 1500}, {{2, 3}, true, 900}});
    drill(DrillType::NameNote, {{{4, 4}, true, 1000}});
    openLoaded(*controller);
    // The window opens on the skill of the drill chosen in the main window.
    EXPECT_EQ(progress().skill(), skillOf(static_cast<DrillType>(window->settings().drillType)));
    chooseSkill(*controller, Skill::StaffToPosition);
    EXPECT_FALSE(board().heatmap().has_value());
    EXPECT_FALSE(progress().measureList()->isEnabled());

    progress().heatmapBox()->setChecked(true);
    ASSERT_TRUE(board().heatmap().has_value());
    EXPECT_EQ(board().heatmap()->measure(), Heatmap::Measure::Accuracy);
    EXPECT_EQ(board().heatmap()->value({6, 5}), 0.5);
    EXPECT_EQ(board().heatmap()->value({2, 3}), 1.0);
    EXPECT_EQ(board().heatmap()->value({4, 4}), std::nullopt); // another skill
    EXPECT_TRUE(board().heatmapTitle().contains(ProgressWindow::skillName(Skill::StaffToPosition)));

    progress().measureList()->setCurrentIndex(1);
    ASSERT_TRUE(board().heatmap().has_value());
    EXPECT_EQ(board().heatmap()->measure(), Heatmap::Measure::ResponseTime);
    EXPECT_EQ(board().heatmap()->value({2, 3}), 900.0);

    // The measure chosen before stays in force across the change of skill: 1000.0 is the response
    // time in milliseconds, where accuracy would give 1.0.
    chooseSkill(*controller, Skill::PositionToName);
    ASSERT_TRUE(board().heatmap().has_value());
    EXPECT_EQ(board().heatmap()->value({4, 4}), 1000.0);
    EXPECT_EQ(board().heatmap()->value({6, 5}), std::nullopt);

    progress().heatmapBox()->setChecked(false);
    EXPECT_FALSE(board().heatmap().has_value());
}

TEST_F(ProgressHeatmapTest, ADrillHidesItAndItsEndBringsItBackWithTheNewAnswers) {
    drill(DrillType::ShowNote, {{{6, 5}, false, 2500}});
    openLoaded(*controller);
    chooseSkill(*controller, Skill::StaffToPosition);
    progress().heatmapBox()->setChecked(true);
    ASSERT_TRUE(board().heatmap().has_value());

    // Called directly, as no real drill runs in this test; the answers below go straight to the
    // recorder.
    controller->drillRunningChanged(true);
    EXPECT_FALSE(board().heatmap().has_value());
    drill(DrillType::ShowNote, {{{6, 5}, true, 1200}, {{1, 1}, true, 800}});
    progress().measureList()->setCurrentIndex(1); // a change meanwhile keeps it hidden
    EXPECT_FALSE(board().heatmap().has_value());

    ASSERT_TRUE(loadedAfter(*controller, [&] { controller->drillRunningChanged(false); }));
    ASSERT_TRUE(board().heatmap().has_value());
    // Milliseconds again: the measure picked while the heatmap was hidden applies once it is back.
    EXPECT_EQ(board().heatmap()->value({1, 1}), 800.0);
    // Summed over the days, so the total holds even if midnight falls between the answers: one
    // from before the drill and two from during it.
    int answers = 0;
    for (const DayPoint& day : progress().trendChart()->trend())
        answers += day.answers;
    EXPECT_EQ(answers, 3);
}

// The positions shown are the instrument's: its neck's size, and what was
// learnt on strings of its numbers tuned as its are. The window says which
// instrument it is.
TEST_F(ProgressHeatmapTest, ItShowsTheInstrumentChosenAndFollowsAChange) {
    drill(DrillType::ShowNote, {{{6, 5}, false, 2500}, {{2, 3}, true, 900}});
    const Instrument dropD = presetInstrument(*findPreset("guitar-drop-d"));
    // Only the recorder changes instrument here. The controller still shows the standard guitar,
    // which is why the label below reads "Guitar".
    recorder->setInstrument(dropD);
    drill(DrillType::ShowNote, {{{6, 5}, true, 1100}}); // the low D, not the low E
    openLoaded(*controller);
    chooseSkill(*controller, Skill::StaffToPosition);
    progress().heatmapBox()->setChecked(true);
    ASSERT_TRUE(board().heatmap().has_value());
    // Only the miss on the standard guitar counts. Had the drop D hit at the same string and fret
    // been mixed in, the value would be 0.5.
    EXPECT_EQ(board().heatmap()->value({6, 5}), 0.0);
    EXPECT_EQ(progress().instrumentLabel()->text(), QStringLiteral("Instrument: Guitar"));

    // Drop D retunes string 6 alone, so it has its own hit there (1.0) but shares string 2 with
    // the guitar. The 7-string guitar keeps the guitar's values on both strings, and the bass
    // shares neither. The guitar comes last to show that its figures return after the changes.
    const struct {
        const char* preset;
        std::optional<double> lowString; // string 6, fret 5
        // Also decides what the weakest list must open with: a position line where there is a
        // value, some other line where there is none, as for the bass.
        std::optional<double> second;    // string 2, fret 3
        QString named;
    } cases[] = {
        {"guitar-drop-d", 1.0, 1.0, QStringLiteral("Instrument: Guitar, drop D")},
        {"guitar7", 0.0, 1.0, QStringLiteral("Instrument: 7-string guitar")},
        {"bass4", std::nullopt, std::nullopt, QStringLiteral("Instrument: 4-string bass")},
        {"guitar", 0.0, 1.0, QStringLiteral("Instrument: Guitar")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const Instrument instrument = presetInstrument(*findPreset(c.preset));
        ASSERT_TRUE(loadedAfter(*controller, [&] {
            spellings.setInstrument(instrument);
            controller->setInstrument(instrument);
        }));
        ASSERT_TRUE(board().heatmap().has_value());
        EXPECT_EQ(board().heatmap()->strings(), instrument.strings());
        EXPECT_EQ(board().heatmap()->lastFret(), instrument.frets);
        EXPECT_EQ(board().heatmap()->value({6, 5}), c.lowString);
        EXPECT_EQ(board().heatmap()->value({2, 3}), c.second);
        EXPECT_EQ(progress().instrumentLabel()->text(), c.named);
        // The weakest positions listed are the instrument's, or none.
        EXPECT_EQ(progress().weakestList()->item(0)->text().startsWith(QStringLiteral("String")),
                  c.second.has_value());
    }
}

} // namespace
