// Whole drills on fake time.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

using DrillControl = DrillHarness;

TEST_F(DrillControl, TwentyQuestionDrillEndsOnTheTwentiethVerdictEvenWhenWrong) {
    choose(TwentyQuestions, ShowNoteType);
    engine.Image324Click();
    EXPECT_EQ(line(StatisticsLine::Questions), "remaining questions: 20");
    EXPECT_TRUE(view.stopPicture);
    EXPECT_FALSE(view.preferencesEnabled);
    EXPECT_FALSE(state.DrillRunning); // only once the first question is asked
    clock.advance(DrillEngine::FirstQuestionDelay);
    EXPECT_TRUE(state.DrillRunning);

    int verdicts = 0;
    while (state.DrillRunning) {
        ASSERT_LT(verdicts, 40) << "the drill never ended";
        ++verdicts;
        answer(verdicts % 3 != 0 && verdicts != 20); // the last one wrong
        nextQuestion();
    }
    // Wrong answers were repeated, and repeats count as questions asked.
    EXPECT_EQ(verdicts, 20);
    EXPECT_EQ(state.QuestionCount, 20);
    EXPECT_EQ(view.verdict, ""); // the banner is cleared at the end
    EXPECT_EQ(line(StatisticsLine::Questions), "remaining questions: 0");
    EXPECT_EQ(line(StatisticsLine::Correct), "correct answers: 13");
    EXPECT_EQ(line(StatisticsLine::Wrong), "wrong answers: 7");
    EXPECT_EQ(line(StatisticsLine::SuccessRate), "success rate: 65%");
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0].mode, InfoMode::AfterDrill);
    EXPECT_EQ(view.dialogs[0].lines[1], "correct answers: 13");
    EXPECT_EQ(view.dialogs[0].lines[2], "wrong answers: 7");
    EXPECT_EQ(view.dialogs[0].lines[3], "success rate: 65%");
    EXPECT_FALSE(view.stopPicture);
    EXPECT_TRUE(view.preferencesEnabled);
    EXPECT_FALSE(view.markerVisible);
    EXPECT_FALSE(timer1.isActive());
    EXPECT_FALSE(timer3.isActive());
    EXPECT_EQ(timer1.interval(), DrillEngine::FirstQuestionDelay);
    EXPECT_TRUE(state.RepeatQuestion);
    EXPECT_EQ(state.QuestionKind, "shownote"); // kept after the drill
}

TEST_F(DrillControl, OneMinuteDrillWithoutAnswersEndsAtZero) {
    choose(OneMinute, NameNoteType);
    startDrill();
    EXPECT_EQ(timer2.interval(), 60000);
    clock.advance(1000 - DrillEngine::FirstQuestionDelay);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:59");
    clock.advance(58000);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:01");
    EXPECT_TRUE(state.DrillRunning);
    EXPECT_TRUE(view.dialogs.empty());
    clock.advance(1000); // 60 s: the length and the clock fall due together
    clock.advance(1000);
    EXPECT_FALSE(state.DrillRunning);
    EXPECT_GE(state.ElapsedSeconds, 60);
    EXPECT_LE(state.ElapsedSeconds, 61);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:00");
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0].lines[1], "correct answers: 0");
    EXPECT_EQ(view.dialogs[0].lines[2], "wrong answers: 0");
    EXPECT_EQ(view.dialogs[0].lines[4], "time remaining: 0:00");
    EXPECT_EQ(state.QuestionCount, 1);
    clock.advance(10000); // nothing more happens
    EXPECT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(state.QuestionCount, 1);
}

TEST_F(DrillControl, NumberModeClockCountsUp) {
    choose(TwentyQuestions, ShowNoteType);
    startDrill();
    EXPECT_EQ(line(StatisticsLine::Time), "time elapsed: 0:00");
    clock.advance(125000);
    EXPECT_EQ(line(StatisticsLine::Time), "time elapsed: 2:05");
    EXPECT_TRUE(state.DrillRunning); // unanswered, a number-mode drill waits
}

TEST_F(DrillControl, SuccessRatesRoundHalvesToEven) {
    const struct {
        int correct;
        const char* rate;
    } cases[] = {{1, "success rate: 12%"}, {3, "success rate: 38%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        choose(TwentyQuestions, WriteNoteType);
        startDrill();
        // Correct answers first, then wrong ones; 8 verdicts in all.
        for (int i = 0; i < 8; ++i) {
            answer(i < c.correct);
            nextQuestion();
        }
        EXPECT_EQ(line(StatisticsLine::SuccessRate), c.rate);
        // Rewritten at verdicts only: the ninth question, asked, is not counted yet.
        EXPECT_EQ(line(StatisticsLine::Questions), "remaining questions: 12");
        engine.Image324Click(); // stop
    }
}

TEST_F(DrillControl, WrongQuestionComesBackAlsoInTheNextDrill) {
    choose(TwentyQuestions, ShowNoteType);
    startDrill();
    answer(false);
    EXPECT_EQ(view.verdict, "Try Again.");
    EXPECT_EQ(view.verdictColour, (Rgb{255, 0, 0}));
    const tnota wrong = state.CurrentQuestion;
    nextQuestion();
    EXPECT_EQ(state.CurrentQuestion.Note, wrong.Note);
    EXPECT_EQ(state.CurrentQuestion.StringNo, wrong.StringNo);
    EXPECT_EQ(state.CurrentQuestion.Fret, wrong.Fret);
    answer(false);
    engine.Image324Click(); // stopped right after a wrong answer

    choose(TwentyQuestions, NameNoteType); // another drill type
    startDrill();
    EXPECT_EQ(state.CurrentQuestion.Note, wrong.Note);
    EXPECT_EQ(state.CurrentQuestion.StringNo, wrong.StringNo);
    EXPECT_EQ(state.CurrentQuestion.Fret, wrong.Fret);
    answer(true);
    EXPECT_EQ(view.verdict, "Correct!");
    EXPECT_EQ(view.verdictColour, (Rgb{255, 255, 255}));
    EXPECT_FALSE(state.RepeatQuestion);
}

TEST_F(DrillControl, StopDuringThePauseAsksNothingMore) {
    choose(TwentyQuestions, ShowNoteType);
    startDrill();
    answer(true);
    const tnota answered = state.CurrentQuestion;
    clock.advance(200); // inside the pause
    engine.Image324Click();
    clock.advance(5000);
    EXPECT_FALSE(state.DrillRunning);
    EXPECT_EQ(state.QuestionCount, 1);
    EXPECT_EQ(state.CurrentQuestion.Note, answered.Note);
    EXPECT_EQ(view.verdict, "Correct!"); // the banner keeps the last verdict
    EXPECT_FALSE(view.stopPicture);
    EXPECT_TRUE(view.preferencesEnabled);
    EXPECT_FALSE(view.markerVisible);
    EXPECT_TRUE(view.dialogs.empty()); // a stop shows no summary
    EXPECT_EQ(line(StatisticsLine::Correct), "correct answers: 1");
}

TEST_F(DrillControl, RestartGivesTheFullLength) {
    choose(TwoMinutes, ShowNoteType);
    startDrill();
    clock.advance(30000);
    engine.Image324Click(); // stop after 30 s; Timer2 keeps running out
    EXPECT_TRUE(timer2.isActive());
    startDrill();
    EXPECT_EQ(state.ElapsedSeconds, 0);
    clock.advance(1000);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 1:59");
    clock.advance(118000 - DrillEngine::FirstQuestionDelay);
    EXPECT_TRUE(state.DrillRunning);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:01");
    clock.advance(2000);
    EXPECT_FALSE(state.DrillRunning);
    EXPECT_EQ(view.dialogs.size(), 1u);
}

TEST_F(DrillControl, InfoBeforeTheDrillAndSummaryAfterIt) {
    preferences.showInfo = true;
    choose(TwentyQuestions, VisualizeType);
    bool timersOffWhileInfoOpen = false;
    view.whileDialogOpen = [&](InfoMode mode) {
        if (mode == InfoMode::BeforeDrill)
            timersOffWhileInfoOpen = !timer1.isActive() && !timer3.isActive() && !view.stopPicture;
        else
            EXPECT_FALSE(timer1.isActive() || timer3.isActive());
    };
    startDrill();
    ASSERT_EQ(view.dialogs.size(), 1u);
    EXPECT_EQ(view.dialogs[0].mode, InfoMode::BeforeDrill);
    EXPECT_TRUE(timersOffWhileInfoOpen);
    for (int i = 0; i < 20; ++i) {
        answer(true);
        nextQuestion();
    }
    ASSERT_EQ(view.dialogs.size(), 2u);
    EXPECT_EQ(view.dialogs[1].mode, InfoMode::AfterDrill);
    EXPECT_EQ(view.dialogs[1].lines[3], "success rate: 100%");
    EXPECT_FALSE(view.promptVisible);
}

TEST_F(DrillControl, ForcedStringDecidesWhetherAnotherStringCounts) {
    limits.StringSet = "4";
    limits.LowFret = limits.HighFret = 1; // "d2s e2f f2ff", also on string 5 fret 6
    choose(TwentyQuestions, ShowNoteType);
    const struct {
        bool force;
        const char* verdict;
    } cases[] = {{false, "Correct!"}, {true, "Try Again."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        limits.ForceString = c.force;
        state.RepeatQuestion = false;
        startDrill();
        engine.fretboardAnswer(5, 6);
        EXPECT_EQ(view.verdict, c.verdict);
        EXPECT_EQ(view.markerString, 5); // the marker shows the press
        EXPECT_EQ(view.markerFret, 6);
        engine.Image324Click();
    }
}

// Every drill type in both modes, answered right throughout: the layout, the
// way the question is shown and the end.
TEST_F(DrillControl, EveryDrillTypeRunsInBothModes) {
    const struct {
        int type;
        const char* kind;
        bool fretboard, input, staff, circle;
    } types[] = {
        {NameNoteType, "namenote", true, false, false, true},
        {ShowNoteType, "shownote", true, true, true, false},
        {WriteNoteType, "writenote", true, false, true, false},
        {FlashType, "shownote", true, true, true, false},
        {VisualizeType, "namenote", false, false, false, true},
    };
    for (const auto& t : types) {
        for (const int mode : {OneMinute, TwentyQuestions}) {
            SCOPED_TRACE(std::string(t.kind) + " type " + std::to_string(t.type) + " mode " +
                         std::to_string(mode));
            view.dialogs.clear();
            choose(mode, t.type);
            startDrill();
            EXPECT_EQ(state.QuestionKind, t.kind);
            EXPECT_EQ(view.fretboardVisible, t.fretboard);
            EXPECT_EQ(view.fretboardInput, t.input);
            EXPECT_EQ(view.staffVisible, t.staff);
            EXPECT_EQ(view.circleVisible, t.circle);
            const tnota& q = state.CurrentQuestion;
            if (std::string(t.kind) == "shownote") {
                EXPECT_EQ(view.staffNote, q.Note);
                EXPECT_EQ(view.noteLabel, DisplayName(q.Note));
                EXPECT_FALSE(view.markerVisible);
            } else {
                EXPECT_TRUE(view.markerVisible);
                EXPECT_EQ(view.markerString, q.StringNo);
                EXPECT_EQ(view.markerFret, q.Fret);
                EXPECT_EQ(state.MarkedString, q.StringNo);
                EXPECT_EQ(state.MarkedFret, q.Fret);
                EXPECT_EQ(view.staffNote, std::string(t.kind) == "writenote" ? "" : q.Note);
            }
            EXPECT_EQ(view.promptVisible, t.type == VisualizeType);
            int verdicts = 0;
            while (state.DrillRunning && verdicts < 200) {
                answer(true);
                ++verdicts;
                EXPECT_EQ(view.verdictColour, (Rgb{255, 255, 255}));
                nextQuestion();
                if (mode == OneMinute)
                    clock.advance(2000); // about 2.5 s per answer
            }
            EXPECT_FALSE(state.DrillRunning);
            ASSERT_EQ(view.dialogs.size(), 1u);
            EXPECT_EQ(view.dialogs[0].lines[3], "success rate: 100%");
            EXPECT_EQ(state.CorrectCount, verdicts);
            EXPECT_EQ(view.verdict, ""); // the end clears the banner
            if (mode == TwentyQuestions)
                EXPECT_EQ(verdicts, 20);
            else
                EXPECT_EQ(verdicts, 24); // a verdict or a tick after 60 s ends it
            // The layout stays after the drill; input comes back.
            EXPECT_EQ(view.fretboardVisible, t.fretboard);
            EXPECT_TRUE(view.fretboardInput);
        }
    }
}

TEST_F(DrillControl, VisualizePromptNamesStringAndFret) {
    limits.StringSet = "3";
    limits.LowFret = limits.HighFret = 7;
    choose(TwentyQuestions, VisualizeType);
    startDrill();
    EXPECT_TRUE(view.promptVisible);
    EXPECT_EQ(view.promptLine, "String: 3   Fret: 7");
    EXPECT_EQ(view.noteLabel, ""); // the name is not given away
    engine.Image324Click();
    EXPECT_FALSE(view.promptVisible);
}

TEST_F(DrillControl, AnswersOutsideTheirDrillTypeChangeNothing) {
    // No drill running.
    engine.circleAnswer(1);
    engine.fretboardAnswer(1, 0);
    engine.staffAnswer();
    EXPECT_EQ(view.verdictsShown, 0);
    // A Show note drill takes only fretboard answers.
    choose(TwentyQuestions, ShowNoteType);
    startDrill();
    for (int tag = 1; tag <= 12; ++tag)
        engine.circleAnswer(tag);
    state.WrittenNote = written(state.CurrentQuestion.Note);
    engine.staffAnswer();
    EXPECT_EQ(view.verdictsShown, 0);
    EXPECT_EQ(state.CorrectCount, 0);
}

TEST_F(DrillControl, ShakesOnWrongAnswersWhenWanted) {
    choose(TwentyQuestions, NameNoteType);
    for (const bool shake : {true, false}) {
        SCOPED_TRACE(shake);
        preferences.shake = shake;
        view.shakes = 0;
        startDrill();
        answer(false);
        nextQuestion();
        answer(true);
        EXPECT_EQ(view.shakes, shake ? 1 : 0);
        engine.Image324Click();
    }
}

} // namespace
