#pragma once

#include "model/DrillChoice.h"
#include "model/Position.h"
#include "model/Spelling.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

// The lines of the statistics panel, top to bottom.
enum class StatisticsLine { Questions, Correct, Wrong, SuccessRate, Time };

// What a statistics line tells, with its number; the screen words it in the
// user's language.
enum class StatisticsFact {
    TotalQuestions,     // asked so far, in a timed drill
    RemainingQuestions, // still to come, in a drill of so many questions
    CorrectAnswers,
    WrongAnswers,
    SuccessRate,   // a percentage, or NoValue before the first verdict
    TimeRemaining, // seconds
    TimeElapsed,   // seconds
};

// The number of a fact that has none yet.
inline constexpr int NoValue = -1;

constexpr StatisticsLine lineOf(StatisticsFact fact) {
    switch (fact) {
    case StatisticsFact::TotalQuestions:
    case StatisticsFact::RemainingQuestions:
        return StatisticsLine::Questions;
    case StatisticsFact::CorrectAnswers:
        return StatisticsLine::Correct;
    case StatisticsFact::WrongAnswers:
        return StatisticsLine::Wrong;
    case StatisticsFact::SuccessRate:
        return StatisticsLine::SuccessRate;
    case StatisticsFact::TimeRemaining:
    case StatisticsFact::TimeElapsed:
        break;
    }
    return StatisticsLine::Time;
}

enum class VerdictKind { Correct, TryAgain };

// The score the summary repeats when a drill is over, and what the summary
// adds below it.
struct DrillSummary {
    int correct = 0;
    int wrong = 0;
    int successRate = NoValue;    // a percentage; NoValue when nothing was judged
    int medianAnswerMs = -1;      // -1: nothing was answered
    std::vector<Position> missed; // each missed question's position once, first miss first
    friend bool operator==(const DrillSummary&, const DrillSummary&) = default;
};

// The right answer, shown where the user answers during the pause after a
// miss.
struct RevealedAnswer {
    AnswerKind where = AnswerKind::Fretboard;
    std::vector<Position> positions;  // on the fretboard: each place of the pitch asked
    int pitchClass = -1;              // in the circle
    std::optional<Spelling> spelling; // on the staff
    friend bool operator==(const RevealedAnswer&, const RevealedAnswer&) = default;
};

// Everything the drill engine shows. The main window's drill controller
// implements it with the views; tests record the calls. None of these calls
// may come back into the engine before it returns: what the user does next
// arrives as a new command.
class DrillView {
public:
    virtual ~DrillView() = default;

    virtual void clearVerdict() = 0;
    virtual void showVerdict(VerdictKind verdict) = 0;

    virtual void showMarker(Position position) = 0;
    virtual void hideMarker() = 0;
    // A note on the staff with the ledger lines it needs; no spelling shows
    // none. forcedString, a string of the instrument (0: none), is shown
    // beside the note; flash fades the note out (the Flash drill).
    virtual void showStaffNote(const std::optional<Spelling>& spelling, int forcedString,
                               bool flash) = 0;
    virtual void setNoteName(const std::string& name) = 0;
    // Hidden, the staff has to be read.
    virtual void setNoteNameVisible(bool visible) = 0;

    // Shown until clearRevealedAnswer(), which the next question, a stop and
    // the end of a drill call.
    virtual void revealAnswer(const RevealedAnswer& answer) = 0;
    virtual void clearRevealedAnswer() = 0;

    // Why a note is played: a question's note is the one to listen to, and
    // starts afresh; a correction follows an answer.
    enum class PlayedNote { Question, Correction };
    // Sounds the pitch of a position, without waiting for it to finish.
    virtual void playNote(Position position, PlayedNote why) = 0;

    // The Visualize prompt: its fixed first line, and the string and fret
    // of the position to find in the second.
    virtual void showPrompt(Position position) = 0;
    virtual void hidePrompt() = 0;

    virtual void setStatistic(StatisticsFact fact, int value) = 0;
    virtual void showStopButton(bool stop) = 0; // false shows "Start"
    virtual void setPreferencesEnabled(bool enabled) = 0;

    // Which parts of the window a drill type shows, and whether the
    // fretboard takes the pointer.
    virtual void arrange(const DrillLayout& layout) = 0;
    virtual void setFretboardInput(bool enabled) = 0;
    // From the first question until the drill stops or ends: the fretboard
    // previews nothing and the staff writes only in a Write note drill.
    virtual void setDrillRunning(bool running, DrillType type) = 0;

    // The drill info dialog before a drill; the engine waits for
    // briefingClosed(). The summary after one; the engine waits for
    // summaryClosed().
    virtual void showBriefing() = 0;
    virtual void showSummary(const DrillSummary& summary) = 0;

    // Shakes the window after a wrong answer for DrillEngine::ShakeDuration
    // without blocking; stopShake() cuts it short, back at its place.
    virtual void startShake() = 0;
    virtual void stopShake() = 0;
};

} // namespace kelvaro
