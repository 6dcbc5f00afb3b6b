/*
 * Stands in for the screen in drill tests: each call from the drill is stored in a public field
 * that a test reads afterwards. Most state is simply overwritten by the latest call, while
 * counters and lists keep what happened over time, such as notes played and summaries shown.
 * Nothing is drawn and nothing is sent back to the caller.
 */
#pragma once

#include "drill/DrillStatistics.h"
#include "drill/DrillView.h"

#include "SpellingText.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvaro::testing {

// A DrillView that keeps what the screen would show.
class RecordingDrillView : public DrillView {
public:
    std::string verdict;
    int verdictsShown = 0;
    bool markerVisible = false;
    // Still holds the last position after the marker is hidden, so read it together with
    // markerVisible.
    Position marker;
    int markerMoves = 0;
    std::optional<Spelling> staffNote;
    int staffString = 0;
    bool staffFlash = false;
    std::string noteName;
    bool noteNameVisible = true;
    std::optional<RevealedAnswer> revealed;
    std::vector<Position> played;
    // Runs parallel to played: entry i tells why note i sounded. Both are appended in playNote, so
    // clear them together.
    std::vector<PlayedNote> playedWhy;
    bool promptVisible = false;
    std::string promptLine;
    // Seven facts share five lines, so a fact replaces whatever its line held before.
    std::array<std::string, 5> lines;
    bool stopButton = false;
    bool preferencesEnabled = true;
    bool fretboardInput = true;
    DrillLayout layout;
    bool drillRunning = false;
    int briefings = 0;
    std::vector<DrillSummary> summaries;
    int shakes = 0;
    bool shaking = false;
    // The value of shaking at the moment the latest summary came, which shows whether the shake
    // had been stopped by then. The flag alone could not tell, as it may change afterwards.
    bool shakingAtSummary = false;

    const std::string& line(StatisticsLine which) const {
        return lines[static_cast<std::size_t>(which)];
    }

    // Empties the text but leaves verdictsShown, so a test can still count verdicts after the
    // screen is cleared.
    void clearVerdict() override { verdict.clear(); }
    void showVerdict(VerdictKind shown) override {
        verdict = shown == VerdictKind::Correct ? "Correct!" : "Try Again.";
        ++verdictsShown;
    }
    void showMarker(Position position) override {
        markerVisible = true;
        marker = position;
        ++markerMoves;
    }
    void hideMarker() override { markerVisible = false; }
    void showStaffNote(const std::optional<Spelling>& spelling, int forcedString,
                       bool flash) override {
        staffNote = spelling;
        staffString = forcedString;
        staffFlash = flash;
    }
    void setNoteName(const std::string& name) override { noteName = name; }
    void setNoteNameVisible(bool visible) override { noteNameVisible = visible; }
    void revealAnswer(const RevealedAnswer& answer) override { revealed = answer; }
    void clearRevealedAnswer() override { revealed.reset(); }
    void playNote(Position position, PlayedNote why) override {
        played.push_back(position);
        playedWhy.push_back(why);
    }
    void showPrompt(Position position) override {
        promptVisible = true;
        promptLine = "String: " + std::to_string(position.string) +
                     "   Fret: " + std::to_string(position.fret);
    }
    void hidePrompt() override { promptVisible = false; }
    // Each fact in the words of the English screen, so that a test reads
    // which fact came with which number as the user would.
    void setStatistic(StatisticsFact fact, int value) override {
        // Indexed by the value of the fact, so the captions must stay in the order of the
        // enumeration.
        static constexpr const char* Captions[] = {
            "total questions:", "remaining questions:", "correct answers:", "wrong answers:",
            "success rate:",    "time remaining:",      "time elapsed:"};
        std::string text = Captions[static_cast<std::size_t>(fact)];
        // Without a value the caption stands alone. A success rate of 95 reads "success rate:
        // 95%", and the two time facts go through formatSeconds instead of being shown as a plain
        // number.
        if (value != NoValue) {
            const bool time =
                fact == StatisticsFact::TimeRemaining || fact == StatisticsFact::TimeElapsed;
            text += ' ' + (time ? formatSeconds(value) : std::to_string(value));
            if (fact == StatisticsFact::SuccessRate)
                text += '%';
        }
        // The text is filed by line, not by fact, so line() finds whichever fact was written there
        // last.
        lines[static_cast<std::size_t>(lineOf(fact))] = text;
    }
    void showStopButton(bool stop) override { stopButton = stop; }
    void setPreferencesEnabled(bool enabled) override { preferencesEnabled = enabled; }
    void arrange(const DrillLayout& newLayout) override {
        layout = newLayout;
        // A new layout also decides the fretboard input, overriding an earlier setFretboardInput.
        // A later setFretboardInput changes this flag and leaves the stored layout as it came.
        fretboardInput = newLayout.fretboardInput;
    }
    void setFretboardInput(bool enabled) override { fretboardInput = enabled; }
    void setDrillRunning(bool running, DrillType) override { drillRunning = running; }
    void showBriefing() override { ++briefings; }
    void showSummary(const DrillSummary& summary) override {
        summaries.push_back(summary);
        // Has to be read here, since a later startShake or stopShake changes the flag.
        shakingAtSummary = shaking;
    }
    void startShake() override {
        ++shakes;
        shaking = true;
    }
    void stopShake() override { shaking = false; }
};

} // namespace kelvaro::testing
