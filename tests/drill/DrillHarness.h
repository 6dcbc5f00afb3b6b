#pragma once

#include "FakeDrillTimers.h"
#include "RecordingDrillView.h"
#include "drill/DrillEngine.h"
#include "model/NoteSpelling.h"

#include "SpellingText.h"

#include <gtest/gtest.h>

namespace kelvaro::testing {

// Drill mode indices of the preferences.
enum DrillModeIndex { OneMinute = 0, TwoMinutes, FiveMinutes, TwentyQuestions, FiftyQuestions };

// An engine on fake time with a fixed seed, the factory choices (info
// dialog and shake off unless a test wants them) and the whole fretboard.
class DrillHarness : public ::testing::Test {
protected:
    DrillHarness() {
        settings.setOption(Settings::ShowInfo, false);
        settings.setOption(Settings::Shake, false);
        settings.lowFret = 0;
        settings.highFret = 19;
        engine.setSettings(settings);
        questionTimer.onTimeout = [this] { engine.onQuestionDue(); };
        lengthTimer.onTimeout = [this] { engine.onLengthElapsed(); };
        clockTimer.onTimeout = [this] { engine.onClockTick(); };
    }

    // Changes the choices the way the main window does: a new value.
    template <typename Change> void change(Change&& edit) {
        edit(settings);
        engine.setSettings(settings);
    }
    void choose(int drillMode, DrillType type) {
        change([&](Settings& s) {
            s.drillMode = drillMode;
            s.drillType = static_cast<int>(type);
        });
    }

    // Presses start and lets the first question come.
    void startDrill() {
        engine.toggleStartStop();
        clock.advance(DrillEngine::FirstQuestionDelay);
    }
    // Waits out the pause after a verdict, however long the verdict made
    // it, so the next question is asked.
    void nextQuestion() {
        clock.advance(questionTimer.isActive() ? questionTimer.due() - clock.now()
                                               : DrillEngine::PauseAfterVerdict);
    }

    // Answers the current question the way its drill type expects.
    void answer(bool right) {
        const Question& q = engine.question();
        switch (answerKindOf(engine.progress().type)) {
        case AnswerKind::Fretboard:
            engine.answer(Answer::at(right ? q.position : wrongPosition(q.position)),
                          InputMethod::Mouse);
            break;
        case AnswerKind::Circle: {
            const int pitch = table.spellingsAt(q.position).front().pitchClass();
            engine.answer(Answer::pitchClass(right ? pitch : (pitch + 1) % 12), InputMethod::Mouse);
            break;
        }
        case AnswerKind::Staff:
            engine.answer(Answer::written(right ? *q.spelling : wrongWritten(*q.spelling)),
                          InputMethod::Mouse);
            break;
        }
    }

    static Position wrongPosition(Position p) { return {p.string, p.fret == 0 ? 1 : p.fret - 1}; }

    // The next letter up with the same sign: never the same pitch.
    static Spelling wrongWritten(const Spelling& spelling) {
        Spelling wrong = spelling;
        wrong.letter = (wrong.letter + 1) % 7;
        return wrong;
    }

    const std::string& line(StatisticsLine which) const { return view.line(which); }
    bool running() const { return engine.running(); }

    Settings settings;
    SpellingTable table;
    MtRandom random{20240611u};
    RecordingDrillView view;
    FakeClock clock;
    FakeTimer questionTimer{clock, false};
    FakeTimer lengthTimer{clock, false};
    FakeTimer clockTimer{clock, true};
    DrillEngine engine{table, view, {questionTimer, lengthTimer, clockTimer}, random};
};

} // namespace kelvaro::testing
