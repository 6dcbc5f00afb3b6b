#pragma once

#include "DrillEngine.h"
#include "FakeDrillTimers.h"
#include "NoteSpelling.h"
#include "RecordingDrillView.h"

#include <gtest/gtest.h>

#include <cctype>

namespace kelvaro::testing {

// An engine on fake time with a fixed seed, the factory preferences (info
// dialog off unless a test wants it) and the full fretboard.
class DrillHarness : public ::testing::Test {
protected:
    DrillHarness() {
        preferences.showInfo = false;
        preferences.shake = false;
        limits.StringSet = "123456";
        limits.LowFret = 0;
        limits.HighFret = 19;
        timer1.onTimeout = [this] { engine.Timer1Timer(); };
        timer2.onTimeout = [this] { engine.Timer2Timer(); };
        timer3.onTimeout = [this] { engine.Timer3Timer(); };
    }

    void choose(int drillMode, int drillType) {
        preferences.drillMode = drillMode;
        preferences.drillType = drillType;
    }

    // Presses start and lets the first question come.
    void startDrill() {
        engine.Image324Click();
        clock.advance(DrillEngine::FirstQuestionDelay);
    }
    // Waits out the pause after a verdict, so the next question is asked.
    void nextQuestion() { clock.advance(DrillEngine::PauseAfterVerdict); }

    // Answers the current question in the way its kind expects.
    void answer(bool right) {
        const tnota q = state.CurrentQuestion;
        if (state.QuestionKind == "shownote") {
            if (right)
                engine.fretboardAnswer(q.StringNo, q.Fret);
            else
                engine.fretboardAnswer(q.StringNo, q.Fret == 0 ? 1 : q.Fret - 1);
        } else if (state.QuestionKind == "namenote") {
            const int tag = circleTagOf(q);
            engine.circleAnswer(right ? tag : tag % 12 + 1);
        } else {
            state.WrittenNote = right ? written(q.Note) : "";
            engine.staffAnswer();
        }
    }

    int circleTagOf(const tnota& q) const {
        SpellingList spellings;
        SplitSpellings(table.cell(q.StringNo, q.Fret), spellings);
        std::string key(1, spellings.front()[0]);
        if (spellings.front().size() > 2)
            key += spellings.front()[2];
        for (size_t i = 0; i < CircleNames.size(); ++i) {
            if (CircleNames[i] == key)
                return static_cast<int>(i) + 1;
        }
        return 0;
    }

    // A spelling as the staff writes it: upper-case letter.
    static std::string written(std::string spelling) {
        spelling[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(spelling[0])));
        return spelling;
    }

    const std::string& line(StatisticsLine which) const { return view.line(which); }

    DrillState state;
    UserLimits limits;
    SpellingTable table;
    FactoryPreferences preferences;
    MtRandom random{20240611u};
    RecordingDrillView view;
    FakeClock clock;
    FakeTimer timer1{clock, DrillEngine::FirstQuestionDelay};
    FakeTimer timer2{clock, 60000};
    FakeTimer timer3{clock, DrillEngine::ClockPeriod};
    DrillEngine engine{state,
                       limits,
                       table,
                       view,
                       {timer1, timer2, timer3},
                       {[this]() -> const PreferenceSource& { return preferences; },
                        [this]() -> RandomSource& { return random; }}};
};

// Drill mode indices of the preferences.
enum DrillModeIndex { OneMinute = 0, TwoMinutes, FiveMinutes, TwentyQuestions, FiftyQuestions };

} // namespace kelvaro::testing
