#pragma once

#include "AnswerJudge.h"
#include "DrillKeywords.h"
#include "DrillServices.h"
#include "DrillState.h"
#include "DrillTimer.h"
#include "DrillView.h"
#include "QuestionMaker.h"
#include "SpellingTable.h"
#include "UserLimits.h"

#include <optional>
#include <string>

namespace kelvaro {

// Runs drills: the start/stop button, the pacing of questions by Timer1, the
// drill length (Timer2) and clock (Timer3), the questions of each kind, the
// verdicts and the statistics. A state machine without widgets: the screen
// is a DrillView, the timers are DrillTimers.
//
//   Idle --start--> Starting --Timer1--> Asking --verdict--> Pause --Timer1--> Asking
//   Asking/Pause --last verdict or clock tick at the end--> Over (summary) --> Idle
//   Asking/Pause --stop--> Idle
//
// Every question takes exactly one verdict: answers given in the pause, or
// while a verdict lets other events run, are not judged.
class DrillEngine {
public:
    static constexpr int FirstQuestionDelay = 5; // ms
    static constexpr int PauseAfterVerdict = 500;
    static constexpr int ClockPeriod = 1000;

    DrillEngine(DrillState& state, UserLimits& limits, const SpellingTable& table, DrillView& view,
                DrillTimers timers, DrillServices services);

    // Drill control (DrillEngine.cpp).
    void Image324Click();
    void Timer1Timer();
    void Timer2Timer();
    void Timer3Timer();
    bool CheckDrillOver();
    void UpdateStatistics();
    void ArrangeForDrillType();

    // Questions and verdicts (DrillEngineQuestions.cpp).
    std::optional<tnota> NextQuestion() { return m_questions.NextQuestion(); }
    bool AskShowNote();
    bool AskNameNote();
    bool AskWriteNote();
    bool CheckFretboardAnswer(int stringNo, int fret) const;
    bool CheckCircleAnswer(const std::string& name) const;
    bool CheckWrittenAnswer(const std::string& written) const;
    void ShowVerdict(bool correct);

    // Answers from the views; each is judged only while its question waits.
    void circleAnswer(int tag); // circle button tag 1..12, 1 = "c"
    void fretboardAnswer(int stringNo, int fret);
    void staffAnswer(); // the note written in the staff (WrittenNote)

    bool answerOpen() const { return m_answerOpen; }
    bool drillInProgress() const { return m_inDrill; }

private:
    bool startDrill();
    void stopDrill();
    void endDrill();
    void leaveDrill();
    bool askQuestion();
    bool beginQuestion(); // the common start of the Ask operations
    void writeStartingStatistics();
    bool sameDrill(unsigned drill) const { return m_inDrill && m_drillNumber == drill; }

    DrillState& m_state;
    UserLimits& m_limits;
    DrillView& m_view;
    DrillTimers m_timers;
    DrillServices m_services;
    QuestionMaker m_questions;
    AnswerJudge m_judge;

    bool m_inDrill = false;     // from a start until the stop or the end
    unsigned m_drillNumber = 0; // tells a verdict whether its drill still runs
    bool m_answerOpen = false;  // a question is waiting for its verdict
};

} // namespace kelvaro
