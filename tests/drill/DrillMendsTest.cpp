// The drill stays consistent where answers, ticks, clicks and the shake cross.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

using DrillMends = DrillHarness;

// A verdict closes the question: until the next one is asked, further answers must change neither
// the score, the verdict text, the marker nor the pending repeat.
TEST_F(DrillMends, OneVerdictPerQuestionAndTheMarkerStaysOnTheJudgedPosition) {
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    answer(false);
    const Position judged = view.marker;
    // Kept besides the position, because a marker moved away and back would still compare equal.
    const int moves = view.markerMoves;
    // Presses in the pause: neither judged nor shown.
    answer(true);
    engine.answer(Answer::at({1, 3}), InputMethod::Mouse);
    EXPECT_EQ(view.verdictsShown, 1);
    EXPECT_EQ(view.verdict, "Try Again.");
    EXPECT_EQ(view.marker, judged);
    EXPECT_EQ(view.markerMoves, moves);
    EXPECT_TRUE(engine.repeatPending()); // the late right answer does not clear it
    EXPECT_EQ(line(StatisticsLine::Correct), "correct answers: 0");
    EXPECT_EQ(line(StatisticsLine::Wrong), "wrong answers: 1");
}

// Stop pressed during the shake after "Try Again.": nothing of the drill
// goes on, the window is back in place and one press starts the next drill.
TEST_F(DrillMends, StopDuringTheShakeEndsEverything) {
    change([](Settings& s) { s.setOption(Settings::Shake, true); });
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    answer(false);
    ASSERT_TRUE(view.shaking);
    clock.advance(100); // inside the shake
    engine.toggleStartStop();
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Idle);
    EXPECT_FALSE(view.shaking);
    EXPECT_FALSE(view.stopButton);
    EXPECT_FALSE(questionTimer.isActive() || clockTimer.isActive() || lengthTimer.isActive());
    // Read after the stop: a clock timer left running would tick within the 5000 ms below and
    // change this text, and a question timer left running would raise the count asked to 2.
    const std::string time = line(StatisticsLine::Time);
    clock.advance(5000);
    EXPECT_EQ(line(StatisticsLine::Time), time); // the clock stays stopped
    EXPECT_EQ(engine.progress().asked, 1);
    // answer() still reads the old question, so the engine is offered a right answer and has to
    // ignore it because it is idle.
    answer(true); // no question is open
    EXPECT_EQ(view.verdictsShown, 1);

    startDrill(); // one press
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
    EXPECT_TRUE(view.stopButton);
}

TEST_F(DrillMends, TimeRunningOutDuringTheShakeShowsOneSummaryWithTheWindowInPlace) {
    change([](Settings& s) { s.setOption(Settings::Shake, true); });
    choose(OneMinute, DrillType::ShowNote);
    startDrill();
    // The first question stays open for 59900 ms, so the wrong answer starts its shake just before
    // the minute is over and the 200 ms step below carries the drill past its end.
    clock.advance(59900);
    ASSERT_TRUE(running());
    answer(false);
    ASSERT_TRUE(view.shaking);
    clock.advance(200);
    ASSERT_EQ(view.summaries.size(), 1u);
    EXPECT_FALSE(view.shakingAtSummary);
    EXPECT_EQ(view.summaries[0].wrong, 1); // includes this answer
    EXPECT_FALSE(questionTimer.isActive());
    clock.advance(10000);
    EXPECT_EQ(view.summaries.size(), 1u);
    EXPECT_EQ(engine.progress().asked, 1); // no question after the end
    EXPECT_TRUE(engine.repeatPending());
}

TEST_F(DrillMends, LastVerdictWrongShowsTheSummaryAfterTheShake) {
    change([](Settings& s) {
        s.setOption(Settings::Shake, true);
        s.practice.showAnswer = false;
    });
    choose(TwentyQuestions, DrillType::NameNote);
    startDrill();
    // Nineteen right answers, each followed by its pause, leave question 20 open for the wrong
    // one: 19 of 20 gives the rate of 95 checked below.
    for (int i = 0; i < 19; ++i) {
        answer(true);
        nextQuestion();
    }
    answer(false);
    EXPECT_TRUE(view.summaries.empty()); // the shake is seen first
    clock.advance(DrillEngine::ShakeDuration);
    ASSERT_EQ(view.summaries.size(), 1u);
    EXPECT_FALSE(view.shakingAtSummary);
    EXPECT_EQ(view.summaries[0].successRate, 95);
    EXPECT_EQ(engine.progress().asked, 20);
}

TEST_F(DrillMends, NoDrillStartsWithoutAPositionToAsk) {
    // With the info dialog on, a start that got through would show a briefing, which the count of
    // 0 below rules out.
    change([](Settings& s) { s.setOption(Settings::ShowInfo, true); });
    // Each case breaks one limit and keeps the others valid: 7 to 5 has its strings on, and 20 to
    // 22 is in order but lies above the frets shown.
    const struct {
        const char* name;
        std::array<bool, 6> strings;
        int low;
        int high;
    } cases[] = {
        {"no string", {false, false, false, false, false, false}, 0, 4},
        {"low fret above high fret", {true, true, true, true, true, true}, 7, 5},
        {"low fret above the classical picture", {true, true, true, true, true, true}, 20, 22}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        change([&](Settings& s) {
            // Writes the first six flags; later ones keep their values and must not count as
            // strings to ask from on this neck.
            std::copy(c.strings.begin(), c.strings.end(), s.strings.begin());
            s.lowFret = c.low;
            s.highFret = c.high;
        });
        engine.toggleStartStop();
        clock.advance(2000);
        EXPECT_EQ(engine.phase(), DrillEngine::Phase::Idle);
        EXPECT_FALSE(view.stopButton);
        EXPECT_TRUE(view.preferencesEnabled);
        EXPECT_EQ(view.briefings, 0);
        EXPECT_FALSE(questionTimer.isActive() || clockTimer.isActive());
    }
}

TEST_F(DrillMends, LimitsBrokenDuringADrillStopIt) {
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    answer(true);
    // Switches every string off during the pause after the verdict, so no position is left to draw
    // when the next question falls due.
    change([](Settings& s) { s.strings = {}; });
    nextQuestion();
    EXPECT_FALSE(running());
    EXPECT_FALSE(view.stopButton);
    EXPECT_FALSE(questionTimer.isActive() || clockTimer.isActive());
    EXPECT_EQ(engine.progress().asked, 1);
}

} // namespace
