#include "drill/DrillEngine.h"

#include "drill/DrillStatistics.h"
#include "history/Median.h"
#include "model/FretRange.h"
#include "model/NoteNames.h"
#include "model/Skin.h"

#include <algorithm>

namespace kelvaro {

namespace {
template <typename... Handlers> struct Overloaded : Handlers... { using Handlers::operator()...; };
} // namespace

DrillEngine::DrillEngine(const SpellingTable& table, DrillView& view, DrillTimers timers,
                         RandomSource& random)
    : m_table(table), m_view(view), m_timers(timers), m_questions(table, random), m_judge(table),
      m_random(random) {}

bool DrillEngine::running() const {
    return m_phase == Phase::Starting || m_phase == Phase::Asking || m_phase == Phase::Pause;
}

void DrillEngine::toggleStartStop() {
    switch (m_phase) {
    case Phase::Idle:
    case Phase::Over:
        start();
        break;
    case Phase::Briefing:
        break; // the dialog is open; it starts the drill when it closes
    default:
        stop();
        break;
    }
}

// A drill that could not draw a single question is not started at all.
void DrillEngine::start() {
    if (m_settings.drillMode < 0 || m_settings.drillMode >= DrillModeCount ||
        m_settings.drillType < 0 || m_settings.drillType >= DrillTypeCount ||
        !m_questions.usable(m_settings))
        return;
    if (m_settings.option(Settings::ShowInfo)) {
        m_phase = Phase::Briefing;
        m_view.showBriefing();
        return;
    }
    begin();
}

void DrillEngine::briefingClosed() {
    if (m_phase == Phase::Briefing)
        begin();
}

void DrillEngine::begin() {
    const DrillType lastType = m_progress.type;
    std::vector<Position> lastMissed = std::move(m_missed);
    m_phase = Phase::Starting;
    m_progress = {};
    m_progress.type = m_settings.type();
    m_progress.mode = DrillModes[static_cast<std::size_t>(m_settings.drillMode)];
    m_drillWeights = m_weights;
    if (!m_drillWeights && m_weightSource)
        m_drillWeights = m_weightSource(m_progress.type);
    m_answerTimes.clear();
    m_missed.clear();
    m_comeBack.clear();
    m_comeBackOn = m_drillWeights.has_value() || m_settings.practice.focusOnWeakSpots;
    if (m_comeBackOn) {
        const std::vector<Position> none;
        oweLastMisses(lastType == m_progress.type ? lastMissed : none);
    }
    if (m_recorder)
        m_recorder->drillBegun(m_progress.type, m_settings.drillMode, m_drillWeights.has_value());
    m_view.showStopButton(true);
    m_view.setPreferencesEnabled(false);
    m_view.arrange(drillLayoutOf(m_progress.type));
    if (m_progress.mode.timed)
        m_timers.length.start(m_progress.mode.seconds * 1000);
    m_timers.question.start(FirstQuestionDelay);
    m_timers.clock.start(ClockPeriod);
    showCounts();
    showStartingLines();
}

// The last drill's misses as the history has them, and as this engine saw
// them when it ran that drill itself, which keeps the promise while the
// history is off. More than a window holds come back as soon as they can.
void DrillEngine::oweLastMisses(const std::vector<Position>& ownLast) {
    std::vector<Position> missed;
    if (m_lastMisses)
        missed = m_lastMisses(m_progress.type);
    for (const Position p : ownLast)
        if (std::find(missed.begin(), missed.end(), p) == missed.end())
            missed.push_back(p);
    for (std::size_t i = 0; i < missed.size(); ++i)
        m_comeBack.owe(missed[i], std::max(ComeBackQueue::Window, static_cast<int>(i) + 1));
}

// The success rate and the time line would otherwise show the previous
// drill's values until the first verdict and the first clock tick.
void DrillEngine::showStartingLines() {
    m_view.setStatistic(StatisticsFact::SuccessRate, NoValue);
    showTime();
}

void DrillEngine::showTime() {
    if (m_progress.mode.timed) {
        const int remaining = std::max(0, m_progress.mode.seconds - m_progress.elapsedSeconds);
        m_view.setStatistic(StatisticsFact::TimeRemaining, remaining);
    } else {
        m_view.setStatistic(StatisticsFact::TimeElapsed, m_progress.elapsedSeconds);
    }
}

// A stop keeps the verdict, the statistics and the layout, and shows no
// summary.
void DrillEngine::stop() {
    leave();
    m_phase = Phase::Idle;
    m_view.hidePrompt();
}

void DrillEngine::end() {
    leave();
    m_phase = Phase::Over;
    m_view.clearVerdict();
    m_view.hidePrompt();
    if (m_progress.mode.timed)
        m_view.setStatistic(StatisticsFact::TimeRemaining, 0);
    const int wrong = m_progress.judged - m_progress.correct;
    DrillSummary summary;
    summary.correct = m_progress.correct;
    summary.wrong = wrong;
    if (!m_answerTimes.empty())
        summary.medianAnswerMs = medianOf(m_answerTimes);
    summary.missed = m_missed;
    if (m_progress.judged > 0)
        summary.successRate = successRate(m_progress.correct, m_progress.judged);
    m_view.showSummary(summary);
}

void DrillEngine::summaryClosed() {
    if (m_phase == Phase::Over)
        m_phase = Phase::Idle;
}

// What a stop and the end share: no timer runs, the shake is over with the
// window back at its place, and the fretboard, the preferences and the start
// button are given back.
void DrillEngine::leave() {
    m_answerPause = false;
    m_timers.question.stop();
    m_timers.length.stop();
    m_timers.clock.stop();
    m_view.stopShake();
    m_view.hideMarker();
    m_view.clearRevealedAnswer();
    m_view.setNoteNameVisible(true);
    m_view.setFretboardInput(true);
    m_view.setPreferencesEnabled(true);
    m_view.showStopButton(false);
    m_view.setDrillRunning(false, m_progress.type);
}

void DrillEngine::onQuestionDue() {
    if (m_phase != Phase::Starting && m_phase != Phase::Pause)
        return;
    goOn();
}

void DrillEngine::endAnswerPause() {
    if (!showingAnswer())
        return;
    m_timers.question.stop();
    m_view.stopShake();
    goOn();
}

// The last verdict waited for its shake or its answer before the summary.
void DrillEngine::goOn() {
    if (m_phase == Phase::Pause && countReached()) {
        end();
        return;
    }
    askQuestion();
}

// A question missed in this drill or the last one comes back, as long as it
// still lies within the limits (they may have changed in between): at once,
// and in a weak-spot drill once more within a window of questions, its
// position owed by the come-back queue, whose deadlines go first.
void DrillEngine::askQuestion() {
    const bool first = m_phase == Phase::Starting;
    m_view.clearVerdict();
    m_view.hideMarker();
    m_view.clearRevealedAnswer();
    m_answerPause = false;
    m_askingRepeat = false;
    if (m_repeat && !m_questions.withinLimits(*m_repeat, m_settings))
        m_repeat.reset();
    const int number = m_progress.asked + 1;
    std::optional<Question> next;
    if (m_comeBackOn && (!m_repeat || m_comeBack.mustAskAt(number)))
        next = comeBackQuestion(number);
    m_adaptive = next.has_value();
    if (!next && m_repeat) { // a missed question comes back whatever drew it
        next = m_repeat;
        m_askingRepeat = true;
    }
    if (!next) {
        m_adaptive = m_drillWeights.has_value();
        next = m_questions.draw(m_settings, m_question.spelling,
                                m_drillWeights ? &*m_drillWeights : nullptr);
        if (!next) {
            stop(); // the limits changed under the drill and leave nothing to ask
            return;
        }
    }
    m_question = *next;
    if (!m_askingRepeat)
        m_comeBack.asked(m_question.position);
    if (first)
        m_view.setDrillRunning(true, m_progress.type);
    ++m_progress.asked;
    m_phase = Phase::Asking;
    showQuestion();
    if (questionsPlayed())
        m_view.playNote(m_question.position, DrillView::PlayedNote::Question);
    m_askedAt = m_clock ? m_clock() : 0;
}

std::optional<Question> DrillEngine::comeBackQuestion(int number) {
    const std::optional<Position> owed = m_comeBack.next(
        number, m_random, [this](Position p) { return m_questions.asks(p, m_settings); });
    if (!owed)
        return std::nullopt;
    return m_questions.drawAt(*owed, m_settings, m_question.spelling);
}

// A note heard can be heard again while its question waits for an answer.
void DrillEngine::replayQuestion() {
    if (m_phase == Phase::Asking && questionsPlayed())
        m_view.playNote(m_question.position, DrillView::PlayedNote::Question);
}

// The ear drill has nothing else to ask with.
bool DrillEngine::questionsPlayed() const {
    return m_progress.type == DrillType::HearNote ||
           (m_settings.sound.enabled && m_settings.sound.playQuestion);
}

void DrillEngine::showQuestion() {
    const Question& q = m_question;
    const bool forced = m_settings.option(Settings::ForceString);
    m_view.setNoteNameVisible(m_settings.practice.showNames);
    if (m_progress.type == DrillType::HearNote) { // only the sound asks
        m_view.showStaffNote(std::nullopt, 0, false);
        m_view.setNoteName("");
        return;
    }
    switch (answerKindOf(m_progress.type)) {
    case AnswerKind::Fretboard: // the note on the staff, answered on the fretboard
        m_view.showStaffNote(q.spelling, forced ? q.position.string : 0,
                             m_progress.type == DrillType::Flash);
        m_view.setNoteName(noteName(*q.spelling, m_settings.display.noteNames));
        break;
    case AnswerKind::Circle: // a marked position (or its string and fret in words)
        m_view.showStaffNote(q.spelling, forced ? q.position.string : 0, false);
        m_view.setNoteName(""); // the name would give the answer away
        m_view.showMarker(q.position);
        if (m_progress.type == DrillType::Visualize)
            m_view.showPrompt(q.position);
        break;
    case AnswerKind::Staff: // a marked position, written on the staff: nothing written yet
        m_view.showStaffNote(std::nullopt, 0, false);
        m_view.setNoteName("");
        m_view.showMarker(q.position);
        break;
    }
}

bool DrillEngine::accepts(AnswerKind kind) const {
    return m_phase == Phase::Asking && answerKindOf(m_progress.type) == kind;
}

void DrillEngine::answer(const Answer& answer, InputMethod source) {
    if (m_phase != Phase::Asking)
        return;
    const auto& value = answer.value;
    if (const auto* position = std::get_if<Position>(&value)) {
        answerPosition(*position, source);
    } else if (const auto* pitchClass = std::get_if<Answer::PitchClass>(&value)) {
        const int pc = pitchClass->value;
        if (pc >= 0 && pc < 12)
            answerPitchClass(pc, source);
    } else if (const auto* written = std::get_if<Answer::Written>(&value)) {
        answerWritten(*written, source);
    } else if (const auto* played = std::get_if<Answer::Played>(&value)) {
        answerPlayed(*played, source);
    }
}

// What the neck shows and a player can press: nothing below a capo.
bool DrillEngine::takes(Position position) const {
    const Instrument& instrument = m_table.instrument();
    return instrument.playable(position) &&
           position.fret <= lastFretShown(instrument, skinOrClassical(m_settings.skin));
}

void DrillEngine::answerPosition(Position position, InputMethod source) {
    if (!accepts(AnswerKind::Fretboard) || !takes(position))
        return;
    m_view.showMarker(position); // where the user pressed
    const bool correct =
        m_progress.type == DrillType::HearNote
            ? m_judge.judgeHeard(m_question, position)
            : m_judge.judgePosition(m_question, position, m_settings.option(Settings::ForceString));
    judge(correct, Answer::at(position), source);
}

void DrillEngine::answerPitchClass(int pitchClass, InputMethod source) {
    if (!accepts(AnswerKind::Circle))
        return;
    judge(m_judge.judgePitchClass(m_question, pitchClass), Answer::pitchClass(pitchClass), source);
}

void DrillEngine::answerWritten(const Answer::Written& written, InputMethod source) {
    if (!accepts(AnswerKind::Staff))
        return;
    if (!written.spelling) {
        judge(false, Answer{written}, source);
        return;
    }
    judge(m_judge.judgeWritten(m_question, *written.spelling), Answer{written}, source);
}

// The ear drill asks for the pitch wherever it lies, so its string is free.
void DrillEngine::answerPlayed(const Answer::Played& played, InputMethod source) {
    if (played.midi < 0)
        return;
    const Answer given{played};
    switch (answerKindOf(m_progress.type)) {
    case AnswerKind::Circle:
        judge(m_judge.judgePitchClass(m_question, played.midi % 12), given, source);
        break;
    case AnswerKind::Fretboard: {
        const bool forced =
            m_progress.type != DrillType::HearNote && m_settings.option(Settings::ForceString);
        judge(m_judge.judgePlayed(m_question, played.midi, played.string, forced), given, source);
        break;
    }
    case AnswerKind::Staff:
        break;
    }
}

void DrillEngine::instrumentChanged() {
    if (running())
        stop();
    m_question = {};
    m_repeat.reset();
    m_askingRepeat = false;
    m_weights.reset();
    m_missed.clear();
    m_comeBack.clear();
}

// Shows and counts the verdict, then waits: for the next question, or, after
// the last one, for the shake to finish before the summary. A miss whose
// answer is shown waits for as long as the user chose, or for a click or a
// key, before either.
void DrillEngine::judge(bool correct, const Answer& given, InputMethod source) {
    m_phase = Phase::Pause;
    ++m_progress.judged;
    // A played answer reaches the program late by the sound's way in: the
    // input's share of the measured round trip, half of it, as the input's
    // buffers are as long as the output's.
    const std::int64_t soundWayIn =
        source == InputMethod::Microphone ? m_settings.microphone.latencyMs / 2 : 0;
    const int responseMs = static_cast<int>(
        std::max<std::int64_t>(0, m_clock ? m_clock() - m_askedAt - soundWayIn : 0));
    m_answerTimes.push_back(responseMs);
    if (m_recorder)
        m_recorder->judged({m_progress.type, m_settings.drillMode, m_question, given, correct,
                            responseMs, m_adaptive, source});
    if (!correct)
        m_repeat = m_question;
    else if (m_askingRepeat)
        m_repeat.reset();
    if (!correct && m_comeBackOn)
        m_comeBack.owe(m_question.position, m_progress.asked + ComeBackQueue::Window);
    if (correct)
        ++m_progress.correct;
    else if (std::find(m_missed.begin(), m_missed.end(), m_question.position) == m_missed.end())
        m_missed.push_back(m_question.position);
    m_view.showVerdict(correct ? VerdictKind::Correct : VerdictKind::TryAgain);
    const bool reveal = !correct && m_settings.practice.showAnswer;
    if (reveal) {
        m_view.revealAnswer(revealedAnswer());
        showAnswerOnStaff();
    }
    if (!correct && m_settings.sound.enabled && m_settings.sound.playCorrection)
        m_view.playNote(m_question.position, DrillView::PlayedNote::Correction);
    showCounts();
    const bool shake = !correct && m_settings.option(Settings::Shake);
    if (shake)
        m_view.startShake();
    m_answerPause = reveal;
    if (reveal) {
        const int pause = answerPauseMs(m_settings.practice.answerPause);
        if (pause >= 0)
            m_timers.question.start(std::max(pause, shake ? ShakeDuration : 0));
        return;
    }
    if (countReached()) {
        if (shake)
            m_timers.question.start(ShakeDuration);
        else
            end();
        return;
    }
    m_timers.question.start(PauseAfterVerdict + (shake ? ShakeDuration : 0));
}

// The note asked, plain on the staff with its name wherever the drill
// shows the staff: a flashed note comes back, the ear drill shows what it
// played, and where the staff takes the answer its name is that of the
// right note, not of the one written.
void DrillEngine::showAnswerOnStaff() {
    if (!drillLayoutOf(m_progress.type).staffVisible)
        return;
    const Question& q = m_question;
    if (answerKindOf(m_progress.type) != AnswerKind::Staff) {
        const bool forced =
            m_progress.type != DrillType::HearNote && m_settings.option(Settings::ForceString);
        m_view.showStaffNote(q.spelling, forced ? q.position.string : 0, false);
    }
    m_view.setNoteName(noteName(*q.spelling, m_settings.display.noteNames));
}

// The answer as the drill takes it: on the fretboard every place that sounds
// the pitch asked on the drill's strings, unless the string is forced; a
// name for the circle; the question's spelling for the staff.
RevealedAnswer DrillEngine::revealedAnswer() const {
    RevealedAnswer answer;
    answer.where = answerKindOf(m_progress.type);
    switch (answer.where) {
    case AnswerKind::Circle:
        answer.pitchClass = m_question.spelling->pitchClass();
        break;
    case AnswerKind::Staff:
        answer.spelling = m_question.spelling;
        break;
    case AnswerKind::Fretboard:
        if (m_progress.type != DrillType::HearNote && m_settings.option(Settings::ForceString)) {
            answer.positions.push_back(m_question.position);
            break;
        }
        const Instrument& instrument = m_table.instrument();
        const int pitch = instrument.soundingMidi(m_question.position);
        for (int s = 1; s <= instrument.strings(); ++s) {
            const Position p{s, pitch - instrument.openMidiOf(s)};
            if (m_settings.stringEnabled(s) && takes(p))
                answer.positions.push_back(p);
        }
        break;
    }
    return answer;
}

bool DrillEngine::countReached() const {
    return !m_progress.mode.timed && m_progress.asked >= m_progress.mode.questions;
}

void DrillEngine::onLengthElapsed() {
    if (running() && m_progress.mode.timed)
        end();
}

void DrillEngine::onClockTick() {
    if (!running())
        return;
    ++m_progress.elapsedSeconds;
    showTime();
}

void DrillEngine::showCounts() {
    const DrillProgress& p = m_progress;
    if (p.mode.timed)
        m_view.setStatistic(StatisticsFact::TotalQuestions, p.judged);
    else
        m_view.setStatistic(StatisticsFact::RemainingQuestions, p.mode.questions - p.judged);
    m_view.setStatistic(StatisticsFact::CorrectAnswers, p.correct);
    m_view.setStatistic(StatisticsFact::WrongAnswers, p.judged - p.correct);
    if (p.judged > 0)
        m_view.setStatistic(StatisticsFact::SuccessRate, successRate(p.correct, p.judged));
}

} // namespace kelvaro
