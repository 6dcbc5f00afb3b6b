#include "DrillEngine.h"

#include "DrillStatistics.h"

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {
constexpr int TimeModeCount = 3;
constexpr std::array<int, TimeModeCount> DrillLengths = {60000, 120000, 300000}; // ms
constexpr std::array<int, 3> QuestionTargets = {20, 50, 100};
constexpr int DrillModeCount = 6;
constexpr int DrillTypeCount = 5;

std::string_view questionKindOf(int drillType) {
    switch (drillType) {
    case NameNoteType:
    case VisualizeType:
        return NameNoteKind;
    case WriteNoteType:
        return WriteNoteKind;
    default:
        return ShowNoteKind;
    }
}
} // namespace

DrillEngine::DrillEngine(DrillState& state, UserLimits& limits, const SpellingTable& table,
                         DrillView& view, DrillTimers timers, DrillServices services)
    : m_state(state), m_limits(limits), m_view(view), m_timers(timers), m_services(services),
      m_questions(state, limits, table, services), m_judge(table) {}

// The start/stop button: stops a running drill, otherwise starts one.
void DrillEngine::Image324Click() {
    if (m_state.DrillRunning)
        stopDrill();
    else
        startDrill();
}

bool DrillEngine::startDrill() {
    const PreferenceSource& preferences = m_services.preferences();
    // The preferences keep these usable; a drill that could not draw a single
    // question is not started at all.
    const int mode = preferences.drillModeIndex();
    const int type = preferences.drillTypeIndex();
    if (mode < 0 || mode >= DrillModeCount || type < 0 || type >= DrillTypeCount ||
        !QuestionMaker::LimitsUsable(m_limits))
        return false;

    if (preferences.showInfoBeforeDrill())
        m_view.showInfoDialog(InfoMode::BeforeDrill);
    ++m_drillNumber;
    m_inDrill = true;
    m_answerOpen = false;

    m_view.showStopPicture(true);
    m_state.DrillMode = mode < TimeModeCount ? TimeMode : NumberMode;
    m_view.setPreferencesEnabled(false);
    if (mode < TimeModeCount)
        m_timers.length.setInterval(DrillLengths[static_cast<size_t>(mode)]);
    else
        m_state.QuestionTarget = QuestionTargets[static_cast<size_t>(mode - TimeModeCount)];
    m_state.QuestionKind = questionKindOf(type);
    ArrangeForDrillType();
    if (m_state.DrillMode == TimeMode) {
        m_timers.length.stop(); // afresh: the full length from now
        m_timers.length.start();
    }
    m_state.QuestionCount = 0;
    m_state.CorrectCount = 0;
    m_state.ElapsedSeconds = 0;
    m_timers.question.setInterval(FirstQuestionDelay);
    m_timers.question.start();
    m_timers.clock.setInterval(ClockPeriod);
    m_timers.clock.start();
    UpdateStatistics();
    writeStartingStatistics();
    return true;
}

// The success rate and the time line would otherwise show the previous
// drill's values until the first verdict and the first clock tick.
void DrillEngine::writeStartingStatistics() {
    m_view.setStatisticsLine(StatisticsLine::SuccessRate, "success rate:");
    if (m_state.DrillMode == TimeMode)
        m_view.setStatisticsLine(StatisticsLine::Time,
                                 "time remaining: " +
                                     FormatSeconds(m_timers.length.interval() / 1000));
    else
        m_view.setStatisticsLine(StatisticsLine::Time, "time elapsed: " + FormatSeconds(0));
}

// A stop keeps the verdict, the statistics and the layout, and shows no
// summary. Timer2 is left to run out on its own.
void DrillEngine::stopDrill() {
    leaveDrill();
    m_view.hidePrompt();
}

// What a stop and the end of a drill share: no drill any more, no question
// due, and the fretboard, the preferences and the start picture given back.
void DrillEngine::leaveDrill() {
    m_inDrill = false;
    m_answerOpen = false;
    m_state.DrillRunning = false;
    m_view.hideFretMarker();
    m_timers.clock.stop();
    m_timers.question.stop();
    m_timers.question.setInterval(FirstQuestionDelay);
    m_view.setFretboardInput(true);
    m_view.setPreferencesEnabled(true);
    m_view.showStopPicture(false);
}

void DrillEngine::Timer1Timer() {
    m_state.DrillRunning = true;
    if (!askQuestion()) {
        // The limits changed under the drill and leave nothing to ask.
        stopDrill();
        return;
    }
    ++m_state.QuestionCount;
    m_timers.question.stop();
    m_timers.question.setInterval(PauseAfterVerdict);
    m_answerOpen = true;
}

bool DrillEngine::askQuestion() {
    if (m_state.QuestionKind == ShowNoteKind)
        return AskShowNote();
    if (m_state.QuestionKind == NameNoteKind)
        return AskNameNote();
    if (m_state.QuestionKind == WriteNoteKind)
        return AskWriteNote();
    return false;
}

// The drill length has passed; the clock or the next verdict notices.
void DrillEngine::Timer2Timer() {
    m_timers.length.stop();
}

void DrillEngine::Timer3Timer() {
    ++m_state.ElapsedSeconds;
    m_view.setStatisticsLine(StatisticsLine::Time,
                             "time elapsed: " + FormatSeconds(m_state.ElapsedSeconds));
    if (m_state.DrillMode != TimeMode)
        return;
    const int remaining = std::max(0, m_timers.length.interval() / 1000 - m_state.ElapsedSeconds);
    m_view.setStatisticsLine(StatisticsLine::Time, "time remaining: " + FormatSeconds(remaining));
    CheckDrillOver();
}

// Ends the drill when its time has passed or its last question is judged.
// A drill ends once: a clock tick that ended it inside a verdict leaves
// nothing for the verdict to end again.
bool DrillEngine::CheckDrillOver() {
    if (!m_inDrill)
        return false;
    const bool over =
        (m_state.DrillMode == TimeMode && !m_timers.length.isActive()) ||
        (m_state.DrillMode == NumberMode && m_state.QuestionCount >= m_state.QuestionTarget);
    if (!over)
        return false;
    endDrill();
    return true;
}

void DrillEngine::endDrill() {
    leaveDrill();
    m_view.clearVerdict();
    m_view.hidePrompt();
    if (m_state.DrillMode == TimeMode)
        m_view.setStatisticsLine(StatisticsLine::Time, "time remaining: " + FormatSeconds(0));
    m_view.showInfoDialog(InfoMode::AfterDrill);
}

void DrillEngine::UpdateStatistics() {
    const int asked = m_state.QuestionCount;
    const int correct = m_state.CorrectCount;
    if (m_state.DrillMode == NumberMode)
        m_view.setStatisticsLine(StatisticsLine::Questions,
                                 "remaining questions: " +
                                     std::to_string(m_state.QuestionTarget - asked));
    else
        m_view.setStatisticsLine(StatisticsLine::Questions,
                                 "total questions: " + std::to_string(asked));
    m_view.setStatisticsLine(StatisticsLine::Correct,
                             "correct answers: " + std::to_string(correct));
    m_view.setStatisticsLine(StatisticsLine::Wrong,
                             "wrong answers: " + std::to_string(asked - correct));
    if (asked > 0)
        m_view.setStatisticsLine(StatisticsLine::SuccessRate,
                                 "success rate: " + std::to_string(SuccessRate(correct, asked)) +
                                     "%");
}

// Shows the fretboard, the staff or the circle the drill type answers with.
void DrillEngine::ArrangeForDrillType() {
    const int type = m_services.preferences().drillTypeIndex();
    bool fretboardInput = true;
    bool fretboard = true;
    bool staff = true;
    bool circle = false;
    if (type == NameNoteType) {
        staff = false;
        fretboardInput = false;
        circle = true;
    } else if (type == WriteNoteType) {
        fretboardInput = false;
    } else if (type == VisualizeType) {
        fretboardInput = false;
        fretboard = false;
        staff = false;
        circle = true;
    }
    m_view.setFretboardVisible(fretboard);
    m_view.setFretboardInput(fretboardInput);
    m_view.setStaffVisible(staff);
    m_view.setCircleVisible(circle);
}

} // namespace kelvaro
