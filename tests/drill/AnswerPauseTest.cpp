// The pause after a miss whose right answer is shown: as long as the user
// chose, or until a click or a key, and what the staff shows meanwhile.
#include "DrillHarness.h"
#include "model/NoteNames.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

using Pause = Settings::AnswerPause;

class AnswerPauseAfterMiss : public DrillHarness {
protected:
    void missWith(Pause pause, bool shake = false) {
        change([&](Settings& s) {
            s.practice.answerPause = pause;
            s.setOption(Settings::Shake, shake);
        });
        choose(TwentyQuestions, DrillType::ShowNote);
        startDrill();
        answer(false);
        ASSERT_EQ(engine.phase(), DrillEngine::Phase::Pause);
    }
};

TEST_F(AnswerPauseAfterMiss, LastsAsChosenOrUntilTheUserGoesOn) {
    const struct {
        Pause pause;
        bool shake;
        long long lasts; // ms; -1: until a click or a key
    } cases[] = {
        {Pause::TwoSeconds, false, 2000},  {Pause::TwoSeconds, true, 2000},
        {Pause::FourSeconds, false, 4000}, {Pause::FourSeconds, true, 4000},
        {Pause::UntilInput, false, -1},    {Pause::UntilInput, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.pause) << (c.shake ? " shaken" : ""));
        missWith(c.pause, c.shake);
        EXPECT_TRUE(engine.showingAnswer());
        const Question missed = engine.question();
        const long long waited = c.lasts > 0 ? c.lasts - 1 : 600000;
        clock.advance(waited);
        EXPECT_EQ(engine.phase(), DrillEngine::Phase::Pause);
        EXPECT_TRUE(view.revealed);
        if (c.lasts > 0) {
            clock.advance(1);
            EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
        } else {
            EXPECT_FALSE(questionTimer.isActive());
            engine.endAnswerPause();
            EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
        }
        EXPECT_FALSE(view.revealed);
        EXPECT_EQ(engine.question(), missed);
        EXPECT_EQ(engine.progress().asked, 2);
        EXPECT_FALSE(engine.showingAnswer());
        engine.toggleStartStop();
    }
}

TEST_F(AnswerPauseAfterMiss, AClickOrKeyEndsItEarlyAndOnlyOnce) {
    missWith(Pause::FourSeconds, true);
    clock.advance(DrillEngine::ShakeDuration / 2);
    engine.endAnswerPause();
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
    EXPECT_FALSE(view.shaking) << "the shake is cut short with the pause";
    EXPECT_FALSE(questionTimer.isActive());
    engine.endAnswerPause(); // a second click asks nothing more
    clock.advance(10000);
    EXPECT_EQ(engine.progress().asked, 2);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
}

// A right answer, or a miss with nothing shown, keeps the short pause that
// no click shortens.
TEST_F(AnswerPauseAfterMiss, OnlyAShownAnswerWaits) {
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        change([&](Settings& s) {
            s.practice.answerPause = Pause::UntilInput;
            s.practice.showAnswer = shown;
        });
        choose(TwentyQuestions, DrillType::ShowNote);
        startDrill();
        answer(true);
        EXPECT_FALSE(engine.showingAnswer());
        engine.endAnswerPause();
        EXPECT_EQ(engine.phase(), DrillEngine::Phase::Pause);
        clock.advance(DrillEngine::PauseAfterVerdict);
        EXPECT_EQ(engine.phase(), DrillEngine::Phase::Asking);
        answer(false);
        EXPECT_EQ(engine.showingAnswer(), shown);
        clock.advance(DrillEngine::PauseAfterVerdict);
        EXPECT_EQ(engine.phase(), shown ? DrillEngine::Phase::Pause : DrillEngine::Phase::Asking);
        engine.toggleStartStop();
    }
}

TEST_F(AnswerPauseAfterMiss, TheLastMissShowsItsAnswerBeforeTheSummary) {
    change([](Settings& s) { s.practice.answerPause = Pause::UntilInput; });
    choose(TwentyQuestions, DrillType::NameNote);
    startDrill();
    for (int i = 0; i < 19; ++i) {
        answer(true);
        nextQuestion();
    }
    answer(false);
    clock.advance(60000);
    EXPECT_TRUE(view.summaries.empty());
    EXPECT_TRUE(view.revealed);
    engine.endAnswerPause();
    ASSERT_EQ(view.summaries.size(), 1u);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Over);
}

TEST_F(AnswerPauseAfterMiss, ATimedDrillEndsOnTimeWhileItWaits) {
    change([](Settings& s) { s.practice.answerPause = Pause::UntilInput; });
    choose(OneMinute, DrillType::ShowNote);
    startDrill();
    answer(false);
    clock.advance(60000);
    EXPECT_EQ(engine.phase(), DrillEngine::Phase::Over);
    EXPECT_EQ(view.summaries.size(), 1u);
}

// While the answer shows, the staff holds the note asked with its own name
// in the user's style: the flashed note is back, the ear drill shows what
// it played, and Write note names the right note, not the one written.
TEST_F(AnswerPauseAfterMiss, TheStaffShowsTheNoteAskedWithItsName) {
    change([](Settings& s) { s.display.noteNames = Settings::NoteNames::Solfege; });
    for (const DrillType type :
         {DrillType::ShowNote, DrillType::Flash, DrillType::HearNote, DrillType::WriteNote}) {
        SCOPED_TRACE(static_cast<int>(type));
        choose(TwentyQuestions, type);
        startDrill();
        const Question asked = engine.question();
        if (type == DrillType::WriteNote)
            view.noteName = "Re"; // what the staff named while the user wrote
        answer(false);
        EXPECT_EQ(view.noteName, noteName(*asked.spelling, NoteNameStyle::Solfege));
        if (type != DrillType::WriteNote) {
            EXPECT_EQ(view.staffNote, asked.spelling);
            EXPECT_FALSE(view.staffFlash);
        }
        engine.toggleStartStop();
    }
}

} // namespace
