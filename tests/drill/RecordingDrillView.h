#pragma once

#include "DrillView.h"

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
    Rgb verdictColour;
    int verdictsShown = 0;
    bool markerVisible = false;
    Position marker;
    int markerMoves = 0;
    std::string staffNote;
    int staffString = 0;
    bool staffFlash = false;
    std::string noteName;
    bool noteNameVisible = true;
    std::optional<RevealedAnswer> revealed;
    std::vector<Position> played;
    bool promptVisible = false;
    std::string promptLine;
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
    bool shakingAtSummary = false;

    const std::string& line(StatisticsLine which) const {
        return lines[static_cast<std::size_t>(which)];
    }

    void clearVerdict() override { verdict.clear(); }
    void showVerdict(const std::string& text, Rgb colour) override {
        verdict = text;
        verdictColour = colour;
        ++verdictsShown;
    }
    void showMarker(Position position) override {
        markerVisible = true;
        marker = position;
        ++markerMoves;
    }
    void hideMarker() override { markerVisible = false; }
    void showStaffNote(const std::string& spelling, int forcedString, bool flash) override {
        staffNote = spelling;
        staffString = forcedString;
        staffFlash = flash;
    }
    void setNoteName(const std::string& name) override { noteName = name; }
    void setNoteNameVisible(bool visible) override { noteNameVisible = visible; }
    void revealAnswer(const RevealedAnswer& answer) override { revealed = answer; }
    void clearRevealedAnswer() override { revealed.reset(); }
    void playNote(Position position) override { played.push_back(position); }
    void showPrompt(const std::string& secondLine) override {
        promptVisible = true;
        promptLine = secondLine;
    }
    void hidePrompt() override { promptVisible = false; }
    void setStatisticsLine(StatisticsLine which, const std::string& text) override {
        lines[static_cast<std::size_t>(which)] = text;
    }
    void showStopButton(bool stop) override { stopButton = stop; }
    void setPreferencesEnabled(bool enabled) override { preferencesEnabled = enabled; }
    void arrange(const DrillLayout& newLayout) override {
        layout = newLayout;
        fretboardInput = newLayout.fretboardInput;
    }
    void setFretboardInput(bool enabled) override { fretboardInput = enabled; }
    void setDrillRunning(bool running, DrillType) override { drillRunning = running; }
    void showBriefing() override { ++briefings; }
    void showSummary(const DrillSummary& summary) override {
        summaries.push_back(summary);
        shakingAtSummary = shaking;
    }
    void startShake() override {
        ++shakes;
        shaking = true;
    }
    void stopShake() override { shaking = false; }
};

} // namespace kelvaro::testing
