// Answers played on the guitar: the rule for each kind of answer, octaves
// included, and the history told that the microphone gave them.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Keeps each verdict in the order the engine gives it and ignores the start of a drill. The tests
// read the size of the list to tell whether an answer was judged at all, so a loop over cases
// clears it before each one.
class Recorder : public AnswerRecorder {
public:
    void drillBegun(DrillType, int, bool) override {}
    void judged(const Verdict& verdict) override { verdicts.push_back(verdict); }
    std::vector<Verdict> verdicts;
};

class PlayedAnswer : public DrillHarness {
protected:
    void SetUp() override {
        // The callable yields 0 on each call, so nothing the recorder is told can vary with the
        // time of the run.
        engine.setRecorder(&recorder, [] { return std::int64_t{0}; });
    }
    Recorder recorder;
};

// Names and Visualize accept the pitch in another octave, while ShowNote, Flash and HearNote need
// the exact pitch. If the asked position sounds 45, a shift of -12 plays 33, which is right for
// NameNote and wrong for ShowNote. WriteNote gives no verdict on a played answer.
TEST_F(PlayedAnswer, EachKindOfAnswerHasItsRule) {
    const struct {
        DrillType type;
        int shift; // semitones from the asked position's own pitch
        bool judged;
        bool correct;
    } cases[] = {
        {DrillType::NameNote, 0, true, true},    {DrillType::NameNote, -12, true, true},
        {DrillType::NameNote, 24, true, true},   {DrillType::NameNote, 1, true, false},
        {DrillType::Visualize, 12, true, true},  {DrillType::Visualize, -1, true, false},
        {DrillType::ShowNote, 0, true, true},    {DrillType::ShowNote, -12, true, false},
        {DrillType::Flash, 12, true, false},     {DrillType::Flash, 0, true, true},
        {DrillType::HearNote, 0, true, true},    {DrillType::HearNote, 12, true, false},
        {DrillType::WriteNote, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " shift " << c.shift);
        recorder.verdicts.clear();
        choose(TwentyQuestions, c.type);
        startDrill();
        // The question is drawn at random, so its pitch is read after the start and the shift is
        // added to that.
        const int pitch = table.instrument().soundingMidi(engine.question().position);
        engine.answer(Answer::played(pitch + c.shift), InputMethod::Microphone);
        // This must be an ASSERT, since the checks below index the first verdict.
        ASSERT_EQ(recorder.verdicts.size(), c.judged ? 1u : 0u);
        if (c.judged) {
            EXPECT_EQ(recorder.verdicts[0].correct, c.correct);
            EXPECT_EQ(recorder.verdicts[0].source, InputMethod::Microphone);
            EXPECT_EQ(recorder.verdicts[0].given, Answer::played(pitch + c.shift));
        }
        // Stops the running drill so that the next case chooses its type and starts from rest.
        engine.toggleStartStop();
    }
}

// Force string asks for the string where the input can tell it; a note
// whose string is unknown is taken by its pitch. The ear drill never forces
// a string.
TEST_F(PlayedAnswer, ForceStringAppliesWhereTheStringIsKnown) {
    const struct {
        const char* name;
        DrillType type;
        bool force;
        int string; // 0: not known
        bool correct;
    } cases[] = {
        {"unknown string, forced", DrillType::ShowNote, true, 0, true},
        {"the asked string, forced", DrillType::ShowNote, true, 6, true},
        {"another string, forced", DrillType::ShowNote, true, 5, false},
        {"another string, free", DrillType::ShowNote, false, 5, true},
        {"another string, the ear drill", DrillType::HearNote, true, 5, true},
    };
    // A2: string 6 fret 5, also string 5 open.
    change([](Settings& s) {
        // String n is stored at index n - 1, so the one true entry is string 6. With both fret
        // limits at 5 the draw has a single position to choose.
        s.strings = {false, false, false, false, false, true};
        s.lowFret = s.highFret = 5;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder.verdicts.clear();
        change([&](Settings& s) { s.setOption(Settings::ForceString, c.force); });
        choose(TwentyQuestions, c.type);
        startDrill();
        ASSERT_EQ(engine.question().position, (Position{6, 5}));
        // Pitch 45 is the asked pitch in each case, so the string and the force option alone
        // decide the verdict.
        engine.answer(Answer::played(45, c.string), InputMethod::Microphone);
        ASSERT_EQ(recorder.verdicts.size(), 1u);
        EXPECT_EQ(recorder.verdicts[0].correct, c.correct);
        engine.toggleStartStop();
    }
}

// Answers are sent before the start, during the question and in the pause after it, and just the
// middle one may be judged.
TEST_F(PlayedAnswer, NothingCountsOutsideAQuestion) {
    choose(TwentyQuestions, DrillType::ShowNote);
    engine.answer(Answer::played(60), InputMethod::Microphone); // no drill yet
    EXPECT_TRUE(recorder.verdicts.empty());
    startDrill();
    const int pitch = table.instrument().soundingMidi(engine.question().position);
    engine.answer(Answer::played(pitch), InputMethod::Microphone);
    ASSERT_EQ(recorder.verdicts.size(), 1u);
    EXPECT_TRUE(recorder.verdicts[0].correct);
    engine.answer(Answer::played(pitch), InputMethod::Microphone); // in the pause
    EXPECT_EQ(recorder.verdicts.size(), 1u);
    // A click on the asked position is refused in the pause as well, so the rule does not depend
    // on the input method.
    engine.answer(Answer::at(engine.question().position), InputMethod::Mouse);
    EXPECT_EQ(recorder.verdicts.size(), 1u);
}

} // namespace
