#pragma once

#include "drill/Answer.h"
#include "drill/AnswerJudge.h"
#include "drill/AnswerRecorder.h"
#include "drill/ComeBackQueue.h"
#include "drill/DrillTimer.h"
#include "drill/DrillView.h"
#include "drill/QuestionMaker.h"
#include "model/RandomSource.h"
#include "model/Settings.h"
#include "model/SpellingTable.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvaro {

// What a drill has come to, for the screen and for tests.
struct DrillProgress {
    DrillType type = DrillType::ShowNote;
    DrillMode mode{};
    int asked = 0;   // questions asked, repeats included
    int correct = 0; // right verdicts
    int judged = 0;  // verdicts
    int elapsedSeconds = 0;
};

// Runs drills. It owns everything about the drill: its phase, the question
// asked, the counts, the clock and whether a missed question comes back. It
// takes commands that carry their data (the start/stop button, timers falling
// due, answers) and tells the screen what to show through a DrillView; it
// never reads the screen. It has no widgets: the program drives it with
// QTimers, tests with fake time.
//
//   Idle --start--> [Briefing --closed-->] Starting --due--> Asking
//   Asking --answer--> Pause --due--> Asking, or --last verdict--> Over
//   (a miss with its answer shown: Pause --due or the user's click/key--> ...)
//   Starting/Asking/Pause --length elapsed--> Over;  --stop--> Idle
//   Over --summary closed--> Idle
//
// Every question takes exactly one verdict: only an answer in the Asking
// phase is judged.
class DrillEngine {
public:
    enum class Phase { Idle, Briefing, Starting, Asking, Pause, Over };

    static constexpr int FirstQuestionDelay = 5; // ms
    static constexpr int PauseAfterVerdict = 500;
    // How long the right answer shows after a miss; -1: until the user
    // clicks or presses a key.
    static constexpr int answerPauseMs(Settings::AnswerPause pause) {
        switch (pause) {
        case Settings::AnswerPause::TwoSeconds:
            break;
        case Settings::AnswerPause::FourSeconds:
            return 4000;
        case Settings::AnswerPause::UntilInput:
            return -1;
        }
        return 2000;
    }
    static constexpr int ShakeDuration = 200;
    static constexpr int ClockPeriod = 1000;

    DrillEngine(const SpellingTable& table, DrillView& view, DrillTimers timers,
                RandomSource& random);

    // The user's choices. A drill keeps its type and mode once started; the
    // limits count from its next question.
    void setSettings(const Settings& settings) { m_settings = settings; }
    const Settings& settings() const { return m_settings; }
    // The weak-spot draw: with weights, new questions favour the heavier
    // positions; without, the draw is uniform. A drill keeps the weights it
    // started with.
    void setWeights(std::optional<QuestionMaker::Weights> weights) {
        m_weights = std::move(weights);
    }
    // Where a drill started without weights of its own asks for them, with
    // its type: the user's weak spots, or nothing for the uniform draw.
    using WeightSource = std::function<std::optional<QuestionMaker::Weights>(DrillType)>;
    void setWeightSource(WeightSource source) { m_weightSource = std::move(source); }
    // Where a weak-spot drill asks, with its type, for the positions missed
    // in the last drill of that type: each comes back within the drill's
    // first ComeBackQueue::Window questions, as each position missed in the
    // drill itself comes back, after its repeat, within as many questions
    // of the miss.
    using LastMissesSource = std::function<std::vector<Position>(DrillType)>;
    void setLastMissesSource(LastMissesSource source) { m_lastMisses = std::move(source); }
    // Where verdicts are reported, timed by a monotonic millisecond clock.
    void setRecorder(AnswerRecorder* recorder, std::function<std::int64_t()> clock) {
        m_recorder = recorder;
        m_clock = std::move(clock);
    }

    // Commands.
    void toggleStartStop();
    void briefingClosed();
    void summaryClosed();
    void onQuestionDue();
    void onLengthElapsed();
    void onClockTick();
    // Every answer, from every input. Only the kind the drill type asks for
    // is judged, and only while a question waits for it; a position the
    // neck cannot play (off it, below a capo, past the last fret shown) is
    // no answer. A played note answers a fretboard question by its very
    // pitch (an octave off is wrong; with Force string, on the asked string
    // when its string is known) and a circle question by its pitch class in
    // any octave; written answers stay written.
    void answer(const Answer& answer, InputMethod source);
    // The instrument of the table changed: a running drill stops, and what
    // it remembered of positions (the repeat, the misses, the weights) is
    // dropped, since those positions belong to the old neck.
    void instrumentChanged();
    // The user clicked or pressed a key while the right answer of a miss
    // shows: the pause ends now and the drill goes on.
    void endAnswerPause();
    // The question's note once more (the R key, a click on the staff): in a
    // Hear note drill, or wherever each question's note is played.
    void replayQuestion();

    // Read-only state.
    const Instrument& instrument() const { return m_table.instrument(); }
    Phase phase() const { return m_phase; }
    bool running() const; // from the start until the stop or the end
    const DrillProgress& progress() const { return m_progress; }
    const Question& question() const { return m_question; }
    bool repeatPending() const { return m_repeat.has_value(); }
    // In the pause after a miss, its right answer shown until the time is
    // up or the user clicks or presses a key.
    bool showingAnswer() const { return m_phase == Phase::Pause && m_answerPause; }

private:
    void start();
    void begin();
    void stop();
    void end();
    void leave();
    void oweLastMisses(const std::vector<Position>& ownLast);
    void askQuestion();
    std::optional<Question> comeBackQuestion(int number);
    void showQuestion();
    void judge(bool correct, const Answer& given, InputMethod source);
    RevealedAnswer revealedAnswer() const;
    void showAnswerOnStaff();
    void goOn();
    bool questionsPlayed() const;
    bool countReached() const;
    bool accepts(AnswerKind kind) const;
    bool takes(Position position) const;
    void answerPosition(Position position, InputMethod source);
    void answerPitchClass(int pitchClass, InputMethod source);
    void answerWritten(const Answer::Written& written, InputMethod source);
    void answerPlayed(const Answer::Played& played, InputMethod source);
    void showCounts();
    void showStartingLines();
    void showTime();

    const SpellingTable& m_table;
    DrillView& m_view;
    DrillTimers m_timers;
    QuestionMaker m_questions;
    AnswerJudge m_judge;
    Settings m_settings;

    Phase m_phase = Phase::Idle;
    DrillProgress m_progress;
    Question m_question;
    std::optional<Question> m_repeat; // the last question missed, asked again
    bool m_askingRepeat = false;      // the question asked is that repeat
    bool m_adaptive = false;          // the weak-spot draw chose the question asked
    bool m_answerPause = false;       // the pause shows a missed question's answer
    std::optional<QuestionMaker::Weights> m_weights;
    WeightSource m_weightSource;
    std::optional<QuestionMaker::Weights> m_drillWeights; // those of the drill running
    LastMissesSource m_lastMisses;
    ComeBackQueue m_comeBack;
    bool m_comeBackOn = false; // the drill running draws by weak spots
    RandomSource& m_random;
    AnswerRecorder* m_recorder = nullptr;
    std::function<std::int64_t()> m_clock;
    std::int64_t m_askedAt = 0;
    std::vector<int> m_answerTimes; // milliseconds, every verdict of the drill
    std::vector<Position> m_missed;
};

} // namespace kelvaro
