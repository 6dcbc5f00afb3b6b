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

// The weak-spot drill asks for the last drill of its type: its misses, each
// once, and nothing from earlier drills or from other types.
TEST(HistoryRecorder, GivesTheMissesOfTheLastDrillOfAType) {
    QTemporaryDir folder;
    HistoryRecorder recorder(QDir(folder.path()).filePath("history.sqlite").toStdString(),
                             [] { return std::int64_t{1'797'408'000'000}; });
    EXPECT_TRUE(recorder.lastDrillMisses(DrillType::ShowNote).empty());
    const auto verdict = [&](DrillType type, Position p, bool right) {
        recorder.judged({type, 3, {"c2", p}, "", right, 900, true});
    };
    recorder.drillBegun(DrillType::ShowNote, 3, true);
    verdict(DrillType::ShowNote, {1, 1}, false); // an older drill
    recorder.drillBegun(DrillType::ShowNote, 3, true);
    verdict(DrillType::ShowNote, {5, 3}, false);
    verdict(DrillType::ShowNote, {5, 3}, true);
    verdict(DrillType::ShowNote, {2, 7}, true);
    verdict(DrillType::ShowNote, {6, 0}, false);
    verdict(DrillType::ShowNote, {5, 3}, false);
    recorder.drillBegun(DrillType::NameNote, 3, true);
    verdict(DrillType::NameNote, {4, 4}, false);
    recorder.drillBegun(DrillType::Flash, 3, true); // another type
    verdict(DrillType::Flash, {3, 2}, false);
    EXPECT_EQ(recorder.lastDrillMisses(DrillType::ShowNote),
              (std::vector<Position>{{5, 3}, {6, 0}}));
    EXPECT_EQ(recorder.lastDrillMisses(DrillType::NameNote), (std::vector<Position>{{4, 4}}));
}

} // namespace
