/*
 * Runs hand-made answers through PracticeStats into one Heatmap per measure and compares each
 * listed position's value with a table of cases. A second test calls levelOf directly with raw
 * values, so the scale is checked apart from the statistics. SCOPED_TRACE names the table row in a
 * failure.
 */
#include "history/Heatmap.h"
#include "history/PracticeStats.h"

#include <gtest/gtest.h>

using namespace kelvaro;

namespace {

AnswerRecord answer(Skill skill, Position p, bool correct, int ms) {
    AnswerRecord a;
    a.skill = skill;
    a.string = p.string;
    a.fret = p.fret;
    a.correct = correct;
    a.responseMs = ms;
    return a;
}

TEST(Heatmap, EachAskedPositionGetsItsAccuracyOrMedianTimeAndNoOtherSkillCounts) {
    const Skill shown = Skill::StaffToPosition;
    // At {6, 5} two of four are right, giving 0.5. The times sort to 1200, 2000, 3000, 4000 and
    // the upper median is 3000, the time of a wrong answer: wrong answers count towards the time
    // too.
    const std::vector<AnswerRecord> answers = {
        answer(shown, {6, 5}, true, 1200),
        answer(shown, {6, 5}, false, 3000),
        answer(shown, {6, 5}, true, 2000),
        answer(shown, {6, 5}, false, 4000),
        answer(shown, {1, 0}, true, 800),
        answer(shown, {3, 24}, false, 9000),
        answer(Skill::PositionToName, {6, 5}, true, 500), // another skill
        answer(Skill::PositionToName, {2, 2}, true, 500),
    };
    Instrument guitar = Instrument::standardGuitar();
    // Puts fret 24 on the board, so that {3, 24} is its last fret.
    guitar.frets = 24;
    const PracticeStats stats(guitar, answers, shown);
    const Heatmap accuracy(stats, Heatmap::Measure::Accuracy);
    const Heatmap time(stats, Heatmap::Measure::ResponseTime);
    const struct {
        const char* name;
        Position position;
        std::optional<double> accuracy;
        std::optional<double> timeMs;
    } cases[] = {
        {"half right, upper median of four", {6, 5}, 0.5, 3000.0},
        {"the open string", {1, 0}, 1.0, 800.0},
        {"the last fret", {3, 24}, 0.0, 9000.0},
        {"asked only in another skill", {2, 2}, std::nullopt, std::nullopt},
        {"never asked", {4, 7}, std::nullopt, std::nullopt},
        {"off the board", {7, 1}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides are optionals: a position without answers must give no value at all, not 0,
        // which would read as "none right".
        EXPECT_EQ(accuracy.value(c.position), c.accuracy);
        EXPECT_EQ(time.value(c.position), c.timeMs);
        EXPECT_EQ(accuracy.level(c.position).has_value(), c.accuracy.has_value());
    }
    EXPECT_FALSE(accuracy.empty());
    EXPECT_TRUE(Heatmap(PracticeStats(), Heatmap::Measure::Accuracy).empty());
}

TEST(Heatmap, LevelsRunFromPoorToGoodAndStayInRange) {
    using M = Heatmap::Measure;
    // Accuracy is its own level, while time runs backwards: FastMs gives 1, SlowMs gives 0, and
    // values beyond either end are held there.
    const struct {
        const char* name;
        M measure;
        double value;
        double level;
    } cases[] = {
        {"none right", M::Accuracy, 0.0, 0.0},
        {"three in four right", M::Accuracy, 0.75, 0.75},
        {"all right", M::Accuracy, 1.0, 1.0},
        {"fast is the best there is", M::ResponseTime, Heatmap::FastMs, 1.0},
        {"faster still is no better", M::ResponseTime, 200, 1.0},
        {"halfway", M::ResponseTime, (Heatmap::FastMs + Heatmap::SlowMs) / 2.0, 0.5},
        {"slow is the worst there is", M::ResponseTime, Heatmap::SlowMs, 0.0},
        {"slower still is no worse", M::ResponseTime, 60'000, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(Heatmap::levelOf(c.measure, c.value), c.level);
    }
}

} // namespace
