// How an answer was given reaches the practice history with its verdict.
#include "DrillHarness.h"

using namespace kelvaro;
using namespace kelvaro::testing;

namespace {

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

// Every kind of answer keeps the source it is given, and a mouse answer
// stays a mouse answer when none is named.
TEST_F(InputMethods, EachAnswerKindRecordsTheSourceItCameFrom) {
    const struct {
        const char* name;
        DrillType type;
        std::function<void(DrillEngine&, std::optional<InputMethod>)> answer;
    } cases[] = {
        {"position", DrillType::ShowNote,
         [](DrillEngine& e, std::optional<InputMethod> source) {
             if (source)
                 e.answerPosition({6, 5}, *source);
             else
                 e.answerPosition({6, 5});
         }},
        {"written", DrillType::WriteNote,
         [](DrillEngine& e, std::optional<InputMethod> source) {
             if (source)
                 e.answerWritten("E2f", *source);
             else
                 e.answerWritten("E2f");
         }},
    };
    for (const auto& c : cases)
        for (const std::optional<InputMethod> source :
             {std::optional<InputMethod>(InputMethod::Keyboard),
              std::optional<InputMethod>(InputMethod::Mouse), std::optional<InputMethod>()}) {
            SCOPED_TRACE(::testing::Message()
                         << c.name << " source " << (source ? int(*source) : -1));
            recorder.sources.clear();
            choose(TwentyQuestions, c.type);
            startDrill();
            c.answer(engine, source);
            ASSERT_EQ(recorder.sources.size(), 1u);
            EXPECT_EQ(recorder.sources[0], source.value_or(InputMethod::Mouse));
            engine.toggleStartStop();
        }
}

} // namespace
