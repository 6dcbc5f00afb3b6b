// What the engine reports for the practice history, and the weak-spot draw.
#include "DrillHarness.h"

#include <map>

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

class Recording : public AnswerRecorder {
public:
    std::vector<std::tuple<DrillType, int, bool>> drills;
    std::vector<Verdict> verdicts;
    void drillBegun(DrillType type, int mode, bool adaptive) override {
        drills.emplace_back(type, mode, adaptive);
    }
    void judged(const Verdict& verdict) override { verdicts.push_back(verdict); }
};

class DrillRecording : public DrillHarness {
protected:
    DrillRecording() {
        engine.setRecorder(&recorder, [this] { return clock.now(); });
    }
    Recording recorder;
};

TEST_F(DrillRecording, EveryVerdictIsReportedWithWhatWasGivenAndHowLongItTook) {
    const struct {
        DrillType type;
        std::function<void(DrillEngine&, const Question&)> answer;
        Answer given;
    } cases[] = {
        {DrillType::ShowNote,
         [](DrillEngine& e, const Question&) {
             e.answer(Answer::at({6, 5}), InputMethod::Mouse);
         },
         Answer::at({6, 5})},
        {DrillType::NameNote,
         [](DrillEngine& e, const Question&) {
             e.answer(Answer::pitchClass(1), InputMethod::Mouse);
         },
         Answer::pitchClass(1)},
        {DrillType::WriteNote,
         [](DrillEngine& e, const Question&) {
             e.answer(Answer::written(*Spelling::parse("E2f")), InputMethod::Mouse);
         },
         Answer::written(*Spelling::parse("E2f"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        recorder.verdicts.clear();
        choose(TwentyQuestions, c.type);
        startDrill();
        ASSERT_EQ(std::get<0>(recorder.drills.back()), c.type);
        EXPECT_EQ(std::get<1>(recorder.drills.back()), TwentyQuestions);
        const Question asked = engine.question();
        clock.advance(1234);
        c.answer(engine, asked);
        ASSERT_EQ(recorder.verdicts.size(), 1u);
        const Verdict& v = recorder.verdicts[0];
        EXPECT_EQ(v.question, asked);
        EXPECT_EQ(v.given, c.given);
        EXPECT_EQ(v.responseMs, 1234);
        EXPECT_EQ(v.correct, view.verdict == "Correct!");
        EXPECT_FALSE(v.adaptive);
        // Answers that are not judged are not reported.
        c.answer(engine, asked);
        EXPECT_EQ(recorder.verdicts.size(), 1u);
        engine.toggleStartStop();
    }
}

// Only the string-6 positions within the range carry weight: a position
// missed often against one mastered, and nothing outside the limits.
TEST_F(DrillRecording, TheWeakSpotDrawFavoursHeavyPositionsWithinTheLimits) {
    change([](Settings& s) {
        s.strings = {false, false, true, false, false, true};
        s.lowFret = 3;
        s.highFret = 7;
    });
    QuestionMaker::Weights weights(6, 24, 1.0);
    weights.set({6, 4}, 6.0); // missed twice
    weights.set({6, 6}, 0.3); // mastered
    weights.set({6, 12}, 50); // outside the range: never drawn
    engine.setWeights(weights);
    choose(TwentyQuestions, DrillType::ShowNote);
    std::map<std::pair<int, int>, int> drawn;
    int questions = 0;
    for (int drill = 0; drill < 40; ++drill) {
        startDrill();
        for (int i = 0; i < 20 && running(); ++i) {
            const Position p = engine.question().position;
            ++drawn[{p.string, p.fret}];
            ++questions;
            ASSERT_TRUE(p.string == 3 || p.string == 6) << p.string;
            ASSERT_TRUE(p.fret >= 3 && p.fret <= 7) << p.fret;
            answer(true);
            nextQuestion();
        }
        engine.summaryClosed();
    }
    EXPECT_EQ(std::get<2>(recorder.drills.back()), true);
    EXPECT_TRUE(recorder.verdicts.back().adaptive);
    // Expected shares: 6 / 15.3 of the draws against 0.3 / 15.3.
    const double missed = drawn[{6, 4}] / double(questions);
    const double mastered = drawn[{6, 6}] / double(questions);
    EXPECT_GT(missed, 0.30);
    EXPECT_LT(missed, 0.50);
    EXPECT_GT(mastered, 0.0); // mastered positions still come up
    EXPECT_GT(missed, 8 * mastered);

    // Without weights the draw is uniform again.
    engine.setWeights(std::nullopt);
    drawn.clear();
    questions = 0;
    for (int drill = 0; drill < 30; ++drill) {
        startDrill();
        for (int i = 0; i < 20 && running(); ++i) {
            const Position p = engine.question().position;
            ++drawn[{p.string, p.fret}];
            ++questions;
            answer(true);
            nextQuestion();
        }
        engine.summaryClosed();
    }
    EXPECT_FALSE(recorder.verdicts.back().adaptive);
    const double share = drawn[{6, 4}] / double(questions);
    // A source of weights is asked at each start, with the drill's type;
    // weights set for one drill (a review) go before it.
    std::vector<DrillType> asked;
    engine.setWeightSource([&](DrillType type) {
        asked.push_back(type);
        return std::optional(weights);
    });
    startDrill();
    EXPECT_TRUE(std::get<2>(recorder.drills.back()));
    EXPECT_EQ(asked, std::vector<DrillType>{DrillType::ShowNote});
    engine.toggleStartStop();
    engine.setWeights(weights);
    startDrill();
    EXPECT_EQ(asked.size(), 1u);
    engine.toggleStartStop();
    engine.setWeights(std::nullopt);
    engine.setWeightSource([](DrillType) { return std::optional<QuestionMaker::Weights>(); });
    startDrill(); // no history yet: the uniform draw
    EXPECT_FALSE(std::get<2>(recorder.drills.back()));
    EXPECT_LT(share, 0.2); // 1 in 10 expected
}

} // namespace

// A played answer reaches the engine late by the input's share of the
// measured round trip; the time recorded leaves that out, and only that.
TEST_F(DrillRecording, APlayedAnswerTimeLeavesOutTheSoundsWayIn) {
    const struct {
        int latencyMs;
        InputMethod method;
        int tookMs;
        int recordedMs;
    } cases[] = {
        {0, InputMethod::Microphone, 1234, 1234},  {80, InputMethod::Microphone, 1234, 1194},
        {81, InputMethod::Microphone, 1234, 1194}, {80, InputMethod::Mouse, 1234, 1234},
        {80, InputMethod::Keyboard, 1234, 1234},   {2000, InputMethod::Microphone, 500, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.latencyMs << " ms, method " << static_cast<int>(c.method));
        recorder.verdicts.clear();
        change([&](Settings& s) { s.microphone.latencyMs = c.latencyMs; });
        choose(TwentyQuestions, DrillType::NameNote);
        startDrill();
        const Position asked = engine.question().position;
        clock.advance(c.tookMs);
        if (c.method == InputMethod::Microphone)
            engine.answer(Answer::played(table.instrument().soundingMidi(asked)), c.method);
        else
            engine.answer(Answer::pitchClass(0), c.method);
        ASSERT_EQ(recorder.verdicts.size(), 1u);
        EXPECT_EQ(recorder.verdicts[0].responseMs, c.recordedMs);
        engine.toggleStartStop();
    }
}
