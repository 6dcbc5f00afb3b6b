#pragma once

#include "DrillView.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kelvaro::testing {

// A DrillView that keeps what the screen would show, and what the info
// dialog saw each time it opened.
class RecordingDrillView : public DrillView {
public:
    struct DialogShowing {
        InfoMode mode;
        std::array<std::string, 5> lines; // the statistics at that moment
    };

    std::string verdict;
    Rgb verdictColour;
    int verdictsShown = 0;
    bool markerVisible = false;
    int markerString = 0;
    int markerFret = 0;
    std::string staffNote;
    int staffString = 0;
    std::string noteLabel;
    bool promptVisible = false;
    std::string promptLine;
    std::array<std::string, 5> lines;
    bool stopPicture = false;
    bool preferencesEnabled = true;
    bool fretboardInput = true;
    bool fretboardVisible = true;
    bool staffVisible = true;
    bool circleVisible = false;
    std::vector<DialogShowing> dialogs;
    int shakes = 0;

    // Runs inside the dialog and inside processPendingEvents: what other
    // handlers do meanwhile.
    std::function<void(InfoMode)> whileDialogOpen;
    std::function<void()> pendingEvents;

    const std::string& line(StatisticsLine which) const {
        return lines[static_cast<size_t>(which)];
    }

    void clearVerdict() override { verdict.clear(); }
    void showVerdict(const std::string& text, Rgb colour) override {
        verdict = text;
        verdictColour = colour;
        ++verdictsShown;
    }
    void hideFretMarker() override { markerVisible = false; }
    void placeFretMarker(int stringNo, int fret) override {
        markerVisible = true;
        markerString = stringNo;
        markerFret = fret;
    }
    void showStaffNote(const std::string& spelling, int stringNo) override {
        staffNote = spelling;
        staffString = stringNo;
    }
    void setNoteLabel(const std::string& text) override { noteLabel = text; }
    void showPrompt(const std::string& secondLine) override {
        promptVisible = true;
        promptLine = secondLine;
    }
    void hidePrompt() override { promptVisible = false; }
    void setStatisticsLine(StatisticsLine which, const std::string& text) override {
        lines[static_cast<size_t>(which)] = text;
    }
    void showStopPicture(bool stop) override { stopPicture = stop; }
    void setPreferencesEnabled(bool enabled) override { preferencesEnabled = enabled; }
    void setFretboardInput(bool enabled) override { fretboardInput = enabled; }
    void setFretboardVisible(bool visible) override { fretboardVisible = visible; }
    void setStaffVisible(bool visible) override { staffVisible = visible; }
    void setCircleVisible(bool visible) override { circleVisible = visible; }
    void showInfoDialog(InfoMode mode) override {
        dialogs.push_back({mode, lines});
        if (whileDialogOpen)
            whileDialogOpen(mode);
    }
    void shakeWindow() override { ++shakes; }
    void processPendingEvents() override {
        if (pendingEvents)
            pendingEvents();
    }
};

} // namespace kelvaro::testing
