// Answers played on the guitar: the rule for each kind of answer, octaves
// included, and the history told that the microphone gave them.
#include "DrillHarness.h"
#include "model/SoundingPitch.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class Recorder : public AnswerRecorder {
public:
    void drillBegun(DrillType, int, bool) override {}
    void judged(const Verdict& verdict) override { verdicts.push_back(verdict); }
    std::vector<Verdict> verdicts;
};

class PlayedAnswer : public DrillHarness {
protected:
    void SetUp() override {
        engine.setRecorder(&recorder, [] { return std::int64_t{0}; });
    }
    Recorder recorder;
};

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
        const Position asked = engine.question().position;
        engine.answerPlayed(SoundingPitch::midiOf(asked) + c.shift);
        ASSERT_EQ(recorder.verdicts.size(), c.judged ? 1u : 0u);
        if (c.judged) {
            EXPECT_EQ(recorder.verdicts[0].correct, c.correct);
            EXPECT_EQ(recorder.verdicts[0].source, InputMethod::Microphone);
            EXPECT_EQ(recorder.verdicts[0].given,
                      "midi" + std::to_string(SoundingPitch::midiOf(asked) + c.shift));
        }
        engine.toggleStartStop();
    }
}

// Force string cannot be heard: the right pitch played on any string counts.
TEST_F(PlayedAnswer, ForceStringDoesNotApplyAndNothingCountsOutsideAQuestion) {
    change([](Settings& s) { s.setOption(Settings::ForceString, true); });
    choose(TwentyQuestions, DrillType::ShowNote);
    engine.answerPlayed(60); // no drill yet
    EXPECT_TRUE(recorder.verdicts.empty());
    startDrill();
    engine.answerPlayed(SoundingPitch::midiOf(engine.question().position));
    ASSERT_EQ(recorder.verdicts.size(), 1u);
    EXPECT_TRUE(recorder.verdicts[0].correct);
    engine.answerPlayed(SoundingPitch::midiOf(engine.question().position)); // in the pause
    EXPECT_EQ(recorder.verdicts.size(), 1u);
    engine.answerPosition(engine.question().position);
    EXPECT_EQ(recorder.verdicts.size(), 1u);
}

} // namespace
