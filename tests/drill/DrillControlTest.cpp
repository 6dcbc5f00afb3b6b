// Whole drills on fake time.
#include "DrillHarness.h"
#include "model/NoteNames.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

using DrillControl = DrillHarness;

// A counted drill is measured in verdicts, not in different questions, so a repeat after a miss
// uses up one of the twenty. Misses fall on verdicts 3, 6, 9, 12, 15, 18 and, by the extra
// condition, 20. That makes 7 wrong and 13 right, and 13 of 20 is 65%.
TEST_F(DrillControl, TwentyQuestionDrillEndsOnTheTwentiethVerdictEvenWhenWrong) {
    choose(TwentyQuestions, DrillType::ShowNote);
    engine.toggleStartStop();
    EXPECT_EQ(line(StatisticsLine::Questions), "remaining questions: 20");
    EXPECT_TRUE(view.stopButton);
    EXPECT_FALSE(view.preferencesEnabled);
    EXPECT_FALSE(view.drillRunning); // only once the first question is asked
    // Start and first question are separate steps: the stop button and the locked preferences come
    // with the press, the running flag with the question after this delay.
    clock.advance(DrillEngine::FirstQuestionDelay);
    EXPECT_TRUE(view.drillRunning);

    int verdicts = 0;
    while (running()) {
        // Twice the expected number of verdicts. Without this bound an engine that failed to end
        // would hang the run instead of failing the test.
        ASSERT_LT(verdicts, 40) << "the drill never ended";
        ++verdicts;
        answer(verdicts % 3 != 0 && verdicts != 20); // the last one wrong
        nextQuestion();
    }
    // Wrong answers were repeated, and repeats count as questions asked.
    EXPECT_EQ(verdicts, 20);
    EXPECT_EQ(engine.progress().asked, 20);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Over);
    EXPECT_EQ(view.verdict, ""); // the banner is cleared at the end
    EXPECT_EQ(line(StatisticsLine::Questions), "remaining questions: 0");
    EXPECT_EQ(line(StatisticsLine::Correct), "correct answers: 13");
    EXPECT_EQ(line(StatisticsLine::Wrong), "wrong answers: 7");
    EXPECT_EQ(line(StatisticsLine::SuccessRate), "success rate: 65%");
    ASSERT_EQ(view.summaries.size(), 1u);
    EXPECT_EQ(view.summaries[0].correct, 13);
    EXPECT_EQ(view.summaries[0].wrong, 7);
    EXPECT_EQ(view.summaries[0].successRate, 65);
    EXPECT_FALSE(view.stopButton);
    EXPECT_TRUE(view.preferencesEnabled);
    EXPECT_FALSE(view.markerVisible);
    EXPECT_FALSE(view.drillRunning);
    EXPECT_FALSE(questionTimer.isActive() || clockTimer.isActive() || lengthTimer.isActive());
    // The twentieth answer was wrong, so its question is still owed; the end of a drill does not
    // clear it.
    EXPECT_TRUE(engine.repeatPending());
    // The engine stays in Over while the summary is up; this call takes it back to Idle.
    engine.summaryClosed();
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Idle);
}

TEST_F(DrillControl, TimedDrillEndsWhenItsLengthHasPassed) {
    choose(OneMinute, DrillType::NameNote);
    startDrill();
    // startDrill() has already used up the delay before the first question, so this tops the time
    // up to one full second after the start. The length runs from the start, not from the first
    // question.
    clock.advance(1000 - DrillEngine::FirstQuestionDelay);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:59");
    clock.advance(58000);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:01");
    EXPECT_TRUE(running());
    // 1 s, 58 s and 999 ms make 59.999 s, the last moment at which the drill must still be running
    // and no summary may have appeared.
    clock.advance(999);
    EXPECT_TRUE(running());
    EXPECT_TRUE(view.summaries.empty());
    clock.advance(1); // exactly 60 s after the start
    EXPECT_FALSE(running());
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:00");
    ASSERT_EQ(view.summaries.size(), 1u);
    EXPECT_EQ(view.summaries[0].correct, 0);
    EXPECT_EQ(view.summaries[0].wrong, 0);
    // Without a verdict there is nothing to divide by. The rate is NoValue rather than 0, which
    // would read as every answer wrong.
    EXPECT_EQ(view.summaries[0].successRate, NoValue);
    EXPECT_EQ(engine.progress().asked, 1);
    clock.advance(10000); // nothing more happens
    EXPECT_EQ(view.summaries.size(), 1u);
    EXPECT_EQ(engine.progress().asked, 1);
}

TEST_F(DrillControl, NumberModeClockCountsUp) {
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    EXPECT_EQ(line(StatisticsLine::Time), "time elapsed: 0:00");
    // The first question's delay comes on top of these 125 s, but the line shows whole seconds
    // begun from the start, so it still reads 2:05.
    clock.advance(125000);
    EXPECT_EQ(line(StatisticsLine::Time), "time elapsed: 2:05");
    EXPECT_TRUE(running()); // unanswered, a counted drill waits
}

TEST_F(DrillControl, SuccessRatesRoundHalvesToEven) {
    // Over 8 verdicts, 1 right is 12.5% and 3 right is 37.5%. Both are exact halves and go to the
    // even neighbour, 12 and 38. Rounding halves up would give 13 in the first case and cutting
    // off would give 37 in the second, so the pair rules out both.
    const struct {
        int correct;
        const char* rate;
    } cases[] = {{1, "success rate: 12%"}, {3, "success rate: 38%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        choose(TwentyQuestions, DrillType::WriteNote);
        startDrill();
        // Correct answers first, then wrong ones; 8 verdicts in all.
        for (int i = 0; i < 8; ++i) {
            answer(i < c.correct);
            nextQuestion();
        }
        EXPECT_EQ(line(StatisticsLine::SuccessRate), c.rate);
        // Rewritten at verdicts only: the ninth question, asked, is not counted yet.
        EXPECT_EQ(line(StatisticsLine::Questions), "remaining questions: 12");
        // Twelve questions are left, so the drill does not end by itself and has to be stopped
        // before the next case starts its own.
        engine.toggleStartStop(); // stop
    }
}

// The engine owes one missed question until it is answered right. The debt outlives a second miss,
// a stop and a change of drill type, and the right answer at the end settles it.
TEST_F(DrillControl, MissedQuestionComesBackAlsoInTheNextDrill) {
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    answer(false);
    EXPECT_EQ(view.verdict, "Try Again.");
    const Question missed = engine.question();
    nextQuestion();
    EXPECT_EQ(engine.question(), missed);
    answer(false);
    // The stop falls in the pause, before the repeat could be asked, so the question has to be
    // carried into the next drill.
    engine.toggleStartStop(); // stopped right after a wrong answer

    choose(TwentyQuestions, DrillType::NameNote); // another drill type
    startDrill();
    EXPECT_EQ(engine.question(), missed);
    answer(true);
    EXPECT_EQ(view.verdict, "Correct!");
    EXPECT_FALSE(engine.repeatPending());
}

// A carried question is asked only where the next drill's limits allow it.
TEST_F(DrillControl, CarriedQuestionOutsideTheNewLimitsIsDropped) {
    // The spelling is an E lowered by two half steps, which sounds as the D of the open fourth
    // string. It depends on a string, a fret and an option, and each case below takes away one of
    // these.
    const Question doubleFlat{spelled("e2ff"), {4, 0}}; // "d2 e2ff"
    const struct {
        const char* name;
        std::function<void(Settings&)> limit;
        bool asked;
    } cases[] = {
        {"same limits", [](Settings&) {}, true},
        {"its string disabled",
         [](Settings& s) { s.strings = {true, false, false, false, false, false}; }, false},
        {"its fret out of range", [](Settings& s) { s.lowFret = 3; }, false},
        {"its spelling not allowed", [](Settings& s) { s.setOption(Settings::DoubleFlats, false); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from fresh settings, since the limit of the case before would otherwise stay in
        // force. ShowInfo is off because it would put a briefing before the first question. String
        // 4 at fret 0 is then the one position asked, and just its spelling varies.
        change([](Settings& s) {
            s = Settings{};
            s.setOption(Settings::ShowInfo, false);
            s.setOption(Settings::Shake, false);
            s.setOption(Settings::DoubleFlats, true);
            s.strings = {false, false, false, true, false, false};
            s.lowFret = s.highFret = 0;
        });
        choose(TwentyQuestions, DrillType::ShowNote);
        // Draw until the double flat is asked, then miss it and stop.
        startDrill();
        // Right answers leave nothing owed, so each round draws anew. If the double flat does not
        // turn up, the assertion after the loop reports it.
        for (int i = 0; i < 50 && engine.question() != doubleFlat; ++i) {
            answer(true);
            nextQuestion();
        }
        ASSERT_EQ(engine.question(), doubleFlat);
        answer(false);
        engine.toggleStartStop();
        ASSERT_TRUE(engine.repeatPending());

        // Opens all strings and frets 0 to 12 before the case's own limit is applied, so that this
        // limit alone can shut the question out. With highFret still 0, a lowFret of 3 would leave
        // an empty range.
        change([&](Settings& s) {
            s.strings = {true, true, true, true, true, true};
            s.highFret = 12;
            c.limit(s);
        });
        startDrill();
        // In the three cases that expect false, the limit also keeps a new draw from landing on
        // this question, so the result does not hang on chance.
        EXPECT_EQ(engine.question() == doubleFlat, c.asked);
        EXPECT_TRUE(engine.question().position.fret >= settings.lowFret);
        engine.toggleStartStop();
    }
}

TEST_F(DrillControl, StopDuringThePauseAsksNothingMore) {
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    answer(true);
    const Question answered = engine.question();
    // Has to stay shorter than PauseAfterVerdict, or the next question would already be asked when
    // the stop comes.
    clock.advance(200); // inside the pause
    engine.toggleStartStop();
    // Long enough for a question timer left running by the stop to fire, which would raise the
    // asked count to 2.
    clock.advance(5000);
    EXPECT_FALSE(running());
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Idle);
    EXPECT_EQ(engine.progress().asked, 1);
    EXPECT_EQ(engine.question(), answered);
    EXPECT_EQ(view.verdict, "Correct!"); // the banner keeps the last verdict
    EXPECT_FALSE(view.stopButton);
    EXPECT_TRUE(view.preferencesEnabled);
    EXPECT_FALSE(view.markerVisible);
    EXPECT_TRUE(view.summaries.empty()); // a stop shows no summary
    EXPECT_EQ(line(StatisticsLine::Correct), "correct answers: 1");
}

// If the first drill's 30 s still counted, the second would end 90 s after its start. It must be
// running at 119 s and end at 120 s.
TEST_F(DrillControl, RestartGivesTheFullLength) {
    choose(TwoMinutes, DrillType::ShowNote);
    startDrill();
    clock.advance(30000);
    engine.toggleStartStop(); // stop after 30 s
    startDrill();
    EXPECT_EQ(engine.progress().elapsedSeconds, 0);
    clock.advance(1000 - DrillEngine::FirstQuestionDelay);
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 1:59");
    clock.advance(118000);
    EXPECT_TRUE(running());
    EXPECT_EQ(line(StatisticsLine::Time), "time remaining: 0:01");
    clock.advance(1000);
    EXPECT_FALSE(running());
    // One summary for two drills: the stopped one adds none.
    EXPECT_EQ(view.summaries.size(), 1u);
}

TEST_F(DrillControl, BriefingWaitsForItsDialogToClose) {
    change([](Settings& s) { s.setOption(Settings::ShowInfo, true); });
    choose(TwentyQuestions, DrillType::Visualize);
    engine.toggleStartStop();
    EXPECT_EQ(view.briefings, 1);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Briefing);
    // In the Briefing phase the start/stop button must neither cancel the start nor open a second
    // dialog.
    engine.toggleStartStop(); // a second press while it is open changes nothing
    clock.advance(5000);
    EXPECT_FALSE(questionTimer.isActive() || clockTimer.isActive() || view.stopButton);
    EXPECT_EQ(view.briefings, 1);

    // This call is what really starts the drill; the usual delay before the first question is
    // counted from here, not from the press.
    engine.briefingClosed();
    EXPECT_TRUE(view.stopButton);
    clock.advance(DrillEngine::FirstQuestionDelay);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
    for (int i = 0; i < 20; ++i) {
        answer(true);
        nextQuestion();
    }
    ASSERT_EQ(view.summaries.size(), 1u);
    EXPECT_EQ(view.summaries[0].successRate, 100);
    EXPECT_FALSE(view.promptVisible);
}

TEST_F(DrillControl, ForcedStringDecidesWhetherAnotherStringCounts) {
    choose(TwentyQuestions, DrillType::ShowNote);
    const struct {
        bool force;
        const char* verdict;
    } cases[] = {{false, "Correct!"}, {true, "Try Again."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.force);
        // One string and one fret leave a single position to ask, so the press below is known to
        // be the same pitch on another string in both cases.
        change([&](Settings& s) {
            s.strings = {false, false, false, true, false, false};
            s.lowFret = s.highFret = 1; // "d2s e2f f2ff", also on string 5 fret 6
            s.setOption(Settings::ForceString, c.force);
        });
        startDrill();
        // The staff names the string just when it is forced; 0 stands for no string shown.
        EXPECT_EQ(view.staffString, c.force ? 4 : 0);
        engine.answer(Answer::at({5, 6}), InputMethod::Mouse);
        EXPECT_EQ(view.verdict, c.verdict);
        EXPECT_EQ(view.marker, (Position{5, 6})); // the marker shows the press
        engine.toggleStartStop();
    }
}

// Every drill type in both modes, answered right throughout: the layout, the
// way the question is shown and the end.
TEST_F(DrillControl, EveryDrillTypeRunsInBothModes) {
    const struct {
        DrillType type;
        AnswerKind kind;
    } types[] = {
        {DrillType::NameNote, AnswerKind::Circle},  {DrillType::ShowNote, AnswerKind::Fretboard},
        {DrillType::WriteNote, AnswerKind::Staff},  {DrillType::Flash, AnswerKind::Fretboard},
        {DrillType::Visualize, AnswerKind::Circle},
    };
    for (const auto& t : types) {
        for (const int mode : {OneMinute, TwentyQuestions}) {
            SCOPED_TRACE("type " + std::to_string(int(t.type)) + " mode " + std::to_string(mode));
            // The harness keeps one view for all rounds, and the check for exactly one summary
            // needs an empty list each time.
            view.summaries.clear();
            choose(mode, t.type);
            startDrill();
            EXPECT_EQ(view.layout, drillLayoutOf(t.type));
            const Question& q = engine.question();
            // Where the fretboard takes the answer, the staff and the name pose the question and
            // the marker stays hidden, as it would give the place away. In the other types the
            // marker poses it, and a Write note drill also leaves the staff empty because the note
            // on it is the answer.
            if (t.kind == AnswerKind::Fretboard) {
                EXPECT_EQ(view.staffNote, q.spelling);
                EXPECT_EQ(view.staffFlash, t.type == DrillType::Flash);
                EXPECT_EQ(view.noteName, noteName(*q.spelling, NoteNameStyle::English));
                EXPECT_FALSE(view.markerVisible);
            } else {
                EXPECT_TRUE(view.markerVisible);
                EXPECT_EQ(view.marker, q.position);
                EXPECT_EQ(view.staffNote, t.kind == AnswerKind::Staff ? std::nullopt : q.spelling);
                EXPECT_EQ(view.noteName, "");
            }
            EXPECT_EQ(view.promptVisible, t.type == DrillType::Visualize);
            int verdicts = 0;
            while (running() && verdicts < 200) {
                answer(true);
                ++verdicts;
                nextQuestion();
                if (mode == OneMinute)
                    clock.advance(2000); // 2.5 s per answer
            }
            EXPECT_FALSE(running());
            ASSERT_EQ(view.summaries.size(), 1u);
            EXPECT_EQ(view.summaries[0].successRate, 100);
            EXPECT_EQ(engine.progress().correct, verdicts);
            EXPECT_EQ(view.verdict, ""); // the end clears the banner
            // In the timed mode answers fall 2.5 s apart from the first question on. The 24th
            // comes 57.5 s after that question; a 25th would come 60 s after it, when the minute,
            // counted from the start, is already over.
            EXPECT_EQ(verdicts, mode == TwentyQuestions ? 20 : 24);
            // The layout stays after the drill; input comes back.
            EXPECT_EQ(view.layout, drillLayoutOf(t.type));
            EXPECT_TRUE(view.fretboardInput);
            // Leaves the Over phase, so that the next round starts from Idle.
            engine.summaryClosed();
        }
    }
}

TEST_F(DrillControl, VisualizePromptNamesStringAndFret) {
    change([](Settings& s) {
        s.strings = {false, false, true, false, false, false};
        s.lowFret = s.highFret = 7;
    });
    choose(TwentyQuestions, DrillType::Visualize);
    startDrill();
    EXPECT_TRUE(view.promptVisible);
    EXPECT_EQ(view.promptLine, "String: 3   Fret: 7");
    EXPECT_EQ(view.noteName, ""); // the name is not given away
    engine.toggleStartStop();
    EXPECT_FALSE(view.promptVisible);
}

TEST_F(DrillControl, AnswersOutsideTheirDrillTypeChangeNothing) {
    // No drill running.
    engine.answer(Answer::pitchClass(0), InputMethod::Mouse);
    engine.answer(Answer::at({1, 0}), InputMethod::Mouse);
    engine.answer(Answer::written(spelled("E1")), InputMethod::Mouse);
    EXPECT_EQ(view.verdictsShown, 0);
    // A Show note drill takes only fretboard answers.
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    // One of the twelve pitch classes is the right note, and the spelling sent next is exactly the
    // one asked. Both must be ignored because of their kind, not because they are wrong.
    for (int pitch = 0; pitch < 12; ++pitch)
        engine.answer(Answer::pitchClass(pitch), InputMethod::Mouse);
    engine.answer(Answer::written(*engine.question().spelling), InputMethod::Mouse);
    engine.answer(Answer::at({0, 3}), InputMethod::Mouse); // off the board
    EXPECT_EQ(view.verdictsShown, 0);
    EXPECT_EQ(engine.progress().correct, 0);
}

// Without the answer shown, the pause after a miss is the usual one.
TEST_F(DrillControl, ShakesOnWrongAnswersWhenWantedAndWaitsForIt) {
    change([](Settings& s) { s.practice.showAnswer = false; });
    choose(TwentyQuestions, DrillType::NameNote);
    for (const bool shake : {true, false}) {
        SCOPED_TRACE(shake);
        change([&](Settings& s) { s.setOption(Settings::Shake, shake); });
        view.shakes = 0;
        startDrill();
        answer(false);
        EXPECT_EQ(view.shakes, shake ? 1 : 0);
        // The pause after a shaken verdict lasts the shake longer.
        clock.advance(DrillEngine::PauseAfterVerdict);
        // With the shake on, the usual pause is not enough and the engine still waits;
        // ShakeDuration more brings the question. With it off, the question is already there and
        // the extra time changes nothing.
        EXPECT_EQ(engine.phase(), shake ? DrillEngine::Phase::Pause : DrillEngine::Phase::Asking);
        clock.advance(DrillEngine::ShakeDuration);
        EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
        answer(true);
        EXPECT_EQ(view.shakes, shake ? 1 : 0);
        engine.toggleStartStop();
    }
}

} // namespace
