// The drills' verdicts reach the history file, and the history gives the
// weak-spot draw its weights.
#include "HistoryRecorder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

TEST(HistoryRecorder, FilesEachVerdictUnderItsDrillAndSkill) {
    QTemporaryDir folder;
    std::int64_t clock = 1'797'408'000'000;
    HistoryRecorder recorder(QDir(folder.path()).filePath("Kelvaro/history.sqlite").toStdString(),
                             [&] { return clock; });
    EXPECT_FALSE(recorder.weightsFor(DrillType::NameNote)); // no history: uniform
    recorder.drillBegun(DrillType::NameNote, 3, false);
    recorder.judged({DrillType::NameNote, 3, {"b1f", {5, 1}}, "as", true, 1500, false});
    clock += 2000;
    recorder.judged({DrillType::NameNote, 3, {"c2", {5, 3}}, "b", false, 2600, false});
    recorder.drillBegun(DrillType::WriteNote, 0, true);
    recorder.judged({DrillType::WriteNote, 0, {"e1", {6, 0}}, "E1", true, 900, true});

    const auto answers = recorder.store().answers();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].skill, Skill::PositionToName);
    EXPECT_EQ(answers[0].given, "as");
    EXPECT_EQ(answers[1].timeUtcMs, clock);
    EXPECT_FALSE(answers[1].correct);
    EXPECT_EQ(answers[2].skill, Skill::PositionToStaff);
    EXPECT_TRUE(answers[2].adaptive);
    EXPECT_NE(answers[0].session, answers[2].session);
    EXPECT_EQ(recorder.store().sessions().size(), 2u);

    const auto weights = recorder.weightsFor(DrillType::NameNote);
    ASSERT_TRUE(weights);
    EXPECT_GT((*weights)[4][3], (*weights)[4][1]); // the miss weighs more than the hit
}

} // namespace
