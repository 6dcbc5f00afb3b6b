// The drill stays consistent where answers, ticks and clicks cross.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

using DrillMends = DrillHarness;

TEST_F(DrillMends, OneVerdictPerQuestion) {
    choose(TwentyQuestions, NameNoteType);
    startDrill();
    answer(false);
    answer(true); // in the pause: not judged again
    answer(true);
    EXPECT_EQ(view.verdictsShown, 1);
    EXPECT_EQ(view.verdict, "Try Again.");
    EXPECT_TRUE(state.RepeatQuestion); // the late right answer does not clear it
    EXPECT_EQ(line(StatisticsLine::Correct), "correct answers: 0");
    EXPECT_EQ(line(StatisticsLine::Wrong), "wrong answers: 1");

    // An answer queued while the wrong verdict paints the banner is not
    // judged either.
    nextQuestion();
    view.pendingEvents = [this] { answer(true); };
    answer(false);
    view.pendingEvents = nullptr;
    EXPECT_EQ(view.verdictsShown, 2);
    EXPECT_EQ(state.CorrectCount, 0);
    EXPECT_EQ(line(StatisticsLine::Wrong), "wrong answers: 2");
    EXPECT_LE(state.CorrectCount, state.QuestionCount);
}

TEST_F(DrillMends, ClockEndingTheDrillInsideAVerdictShowsOneSummary) {
    preferences.shake = true;
    choose(OneMinute, ShowNoteType);
    startDrill();
    clock.advance(59500);
    ASSERT_TRUE(state.DrillRunning);
    // While the wrong verdict paints, the end of the minute and a clock tick
    // come in.
    view.pendingEvents = [this] { clock.advance(1000); };
    answer(false);
    view.pendingEvents = nullptr;
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0].mode, InfoMode::AfterDrill);
    EXPECT_EQ(view.dialogs[0].lines[2], "wrong answers: 1"); // includes this answer
    EXPECT_EQ(view.shakes, 0); // the drill is over; no shake after the summary
    EXPECT_FALSE(timer1.isActive());
    EXPECT_FALSE(state.DrillRunning);
    clock.advance(10000);
    EXPECT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(state.QuestionCount, 1); // no question after the end
    EXPECT_TRUE(state.RepeatQuestion);
}

TEST_F(DrillMends, StopInsideAVerdictAsksNothingMore) {
    choose(TwentyQuestions, ShowNoteType);
    startDrill();
    view.pendingEvents = [this] { engine.Image324Click(); };
    answer(false);
    view.pendingEvents = nullptr;
    clock.advance(5000);
    EXPECT_FALSE(state.DrillRunning);
    EXPECT_FALSE(timer1.isActive());
    EXPECT_EQ(state.QuestionCount, 1);
    EXPECT_TRUE(view.dialogs.empty());
}

TEST_F(DrillMends, NoDrillStartsWithoutAPositionToAsk) {
    preferences.showInfo = true;
    const struct {
        const char* name;
        const char* strings;
        int low;
        int high;
    } cases[] = {{"no string", "", 0, 4}, {"low fret above high fret", "123456", 7, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        limits.StringSet = c.strings;
        limits.LowFret = c.low;
        limits.HighFret = c.high;
        engine.Image324Click();
        clock.advance(2000);
        EXPECT_FALSE(state.DrillRunning);
        EXPECT_FALSE(view.stopPicture);
        EXPECT_TRUE(view.preferencesEnabled);
        EXPECT_TRUE(view.dialogs.empty());
        EXPECT_FALSE(timer1.isActive() || timer3.isActive());
    }
}

TEST_F(DrillMends, LimitsBrokenDuringADrillStopIt) {
    choose(TwentyQuestions, ShowNoteType);
    startDrill();
    answer(true);
    limits.StringSet.clear();
    nextQuestion();
    EXPECT_FALSE(state.DrillRunning);
    EXPECT_FALSE(view.stopPicture);
    EXPECT_FALSE(timer1.isActive() || timer3.isActive());
    EXPECT_EQ(state.QuestionCount, 1);
}

} // namespace
