// How an answer was given reaches the practice history with its verdict.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

// Keeps the source of each verdict in the order judged; the start of a drill is of no interest
// here.
class Sources : public AnswerRecorder {
public:
    std::vector<InputMethod> sources;
    void drillBegun(DrillType, int, bool) override {}
    void judged(const Verdict& verdict) override { sources.push_back(verdict.source); }
};

class InputMethods : public DrillHarness {
protected:
    InputMethods() {
        engine.setRecorder(&recorder, [this] { return clock.now(); });
    }
    Sources recorder;
};

// Every kind of answer keeps the source it is given.
TEST_F(InputMethods, EachAnswerKindRecordsTheSourceItCameFrom) {
    // The answers are fixed while the question is drawn, so they may be right or wrong; either way
    // one verdict is due.
    const struct {
        const char* name;
        DrillType type;
        Answer answer;
    } cases[] = {
        {"position", DrillType::ShowNote, Answer::at({6, 5})},
        {"pitch class", DrillType::NameNote, Answer::pitchClass(3)},
        {"written", DrillType::WriteNote, Answer::written(*Spelling::parse("E2f"))},
        {"played", DrillType::ShowNote, Answer::played(45)},
    };
    // Each kind is paired with each source, even a played answer with the mouse, so a source
    // derived from the kind of answer would fail.
    for (const auto& c : cases)
        for (const InputMethod source :
             {InputMethod::Keyboard, InputMethod::Mouse, InputMethod::Microphone}) {
            SCOPED_TRACE(::testing::Message() << c.name << " source " << int(source));
            recorder.sources.clear();
            choose(TwentyQuestions, c.type);
            startDrill();
            engine.answer(c.answer, source);
            ASSERT_EQ(recorder.sources.size(), 1u);
            EXPECT_EQ(recorder.sources[0], source);
            // Start and stop share one call, so a drill left running would be stopped, not
            // started, by the next startDrill().
            engine.toggleStartStop();
        }
}

} // namespace
