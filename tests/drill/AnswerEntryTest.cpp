// The engine's one answer entry: each kind of answer is judged by the rule
// of the drill asked, and the kinds a drill does not take change nothing.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Stands in for the recorder the engine reports to: it keeps a copy of each verdict in order, so a
// test can tell by the count whether an answer was judged at all, as distinct from judged wrong.
class Verdicts : public AnswerRecorder {
public:
    void drillBegun(DrillType, int, bool) override {}
    void judged(const Verdict& verdict) override { verdicts.push_back(verdict); }
    std::vector<Verdict> verdicts;
};

// Every question is string 6, fret 5: A2 sounding, written "a1" (also g1ss
// and b1ff), the pitch of string 5 open.
class AnswerEntry : public DrillHarness {
protected:
    // The string flags start at string 1, so the sixth one leaves only string 6, and equal low and
    // high frets leave only fret 5. With a single position to ask, fixed expected answers are
    // possible. The recorder is given the harness's clock instead of real time.
    AnswerEntry() {
        engine.setRecorder(&recorder, [this] { return clock.now(); });
        change([](Settings& s) {
            s.strings = {false, false, false, false, false, true};
            s.lowFret = s.highFret = 5;
        });
    }
    Verdicts recorder;
};

// The answers follow from the one question, MIDI 45: 45 mod 12 is 9, the right button, while 57
// and string 6 fret 17 lie an octave above. Visualize takes 69, two octaves up, because there only
// the pitch class counts.
TEST_F(AnswerEntry, EachKindIsJudgedByTheDrillsRule) {
    const struct {
        const char* name;
        DrillType type;
        Answer answer;
        // When this is false the engine must ignore the answer, and the value of `correct` beside
        // it is never checked.
        bool judged;
        bool correct;
    } cases[] = {
        {"the asked position", DrillType::ShowNote, Answer::at({6, 5}), true, true},
        {"the same note elsewhere", DrillType::ShowNote, Answer::at({5, 0}), true, true},
        {"a fret off", DrillType::ShowNote, Answer::at({6, 6}), true, false},
        {"a string the guitar lacks", DrillType::ShowNote, Answer::at({7, 5}), false, false},
        {"past the last fret", DrillType::ShowNote, Answer::at({6, 25}), false, false},
        {"a circle answer on the fretboard", DrillType::ShowNote, Answer::pitchClass(9), false,
         false},
        {"a written answer on the fretboard", DrillType::ShowNote, Answer::written(spelled("a1")),
         false, false},
        {"the pitch played", DrillType::ShowNote, Answer::played(45), true, true},
        {"an octave up played", DrillType::ShowNote, Answer::played(57), true, false},
        {"the ear drill, another octave", DrillType::HearNote, Answer::at({6, 17}), true, false},
        {"the ear drill, another string", DrillType::HearNote, Answer::at({5, 0}), true, true},
        {"the right button", DrillType::NameNote, Answer::pitchClass(9), true, true},
        {"a wrong button", DrillType::NameNote, Answer::pitchClass(10), true, false},
        {"no button", DrillType::NameNote, Answer::pitchClass(12), false, false},
        {"a position for the circle", DrillType::NameNote, Answer::at({6, 5}), false, false},
        {"played in another octave", DrillType::Visualize, Answer::played(69), true, true},
        {"written as asked", DrillType::WriteNote, Answer::written(spelled("a1")), true, true},
        {"written enharmonically", DrillType::WriteNote, Answer::written(spelled("g1ss")), true,
         true},
        {"written an octave up", DrillType::WriteNote, Answer::written(spelled("a2")), true, false},
        {"nothing written", DrillType::WriteNote, Answer::nothingWritten(), true, false},
        {"played for the staff", DrillType::WriteNote, Answer::played(45), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder is shared by all rows, so verdicts left from the row before would upset the
        // count below.
        recorder.verdicts.clear();
        choose(TwentyQuestions, c.type);
        startDrill();
        ASSERT_EQ(engine.question().position, (Position{6, 5}));
        engine.answer(c.answer, InputMethod::Mouse);
        ASSERT_EQ(recorder.verdicts.size(), c.judged ? 1u : 0u);
        // A judged answer moves the engine into its pause; an ignored one leaves the same question
        // open.
        EXPECT_EQ(engine.phase(),
                  c.judged ? DrillEngine::Phase::Pause : DrillEngine::Phase::Asking);
        if (c.judged) {
            EXPECT_EQ(recorder.verdicts[0].correct, c.correct);
            EXPECT_EQ(recorder.verdicts[0].given, c.answer); // reported as given
        }
        // Stops the drill from either phase, so that the next row can choose another type and
        // start afresh.
        engine.toggleStartStop();
    }
}

// String 5 open sounds the same A2 and is right in the table above; with the option set, the same
// answer must be a miss.
TEST_F(AnswerEntry, ForceStringTakesOnlyTheAskedPosition) {
    change([](Settings& s) { s.setOption(Settings::ForceString, true); });
    choose(TwentyQuestions, DrillType::ShowNote);
    startDrill();
    engine.answer(Answer::at({5, 0}), InputMethod::Mouse);
    ASSERT_EQ(recorder.verdicts.size(), 1u);
    EXPECT_FALSE(recorder.verdicts[0].correct);
    // The miss left the engine pausing, so a new question is needed before another answer counts.
    // It is string 6 fret 5 again, and its verdict comes second since the list is not cleared.
    nextQuestion();
    engine.answer(Answer::at({6, 5}), InputMethod::Keyboard);
    ASSERT_EQ(recorder.verdicts.size(), 2u);
    EXPECT_TRUE(recorder.verdicts[1].correct);
}

} // namespace
