#pragma once

#include <string>

namespace kelvaro {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The lines of the statistics panel, top to bottom (Label2 .. Label6).
enum class StatisticsLine { Questions, Correct, Wrong, SuccessRate, Time };

// What the drill info dialog shows; the value is the dialog's Tag.
enum class InfoMode { BeforeDrill = 0, AfterDrill = 1 };

// Everything the drill engine does to the screen. The main window implements
// it with its widgets; tests record the calls.
class DrillView {
public:
    virtual ~DrillView() = default;

    // The verdict banner: cleared to black, or a text drawn in a colour.
    virtual void clearVerdict() = 0;
    virtual void showVerdict(const std::string& text, Rgb colour) = 0;

    virtual void hideFretMarker() = 0;
    virtual void placeFretMarker(int stringNo, int fret) = 0;
    // A note in the staff with the ledger lines it needs; an empty spelling
    // shows no note. stringNo 1..6 is shown when the string is forced.
    virtual void showStaffNote(const std::string& spelling, int stringNo) = 0;
    virtual void setNoteLabel(const std::string& text) = 0;

    // The Visualize prompt: its fixed first line and the given second one.
    virtual void showPrompt(const std::string& secondLine) = 0;
    virtual void hidePrompt() = 0;

    virtual void setStatisticsLine(StatisticsLine line, const std::string& text) = 0;
    virtual void showStopPicture(bool stop) = 0; // false shows "Start"
    virtual void setPreferencesEnabled(bool enabled) = 0;

    virtual void setFretboardInput(bool enabled) = 0;
    virtual void setFretboardVisible(bool visible) = 0;
    virtual void setStaffVisible(bool visible) = 0;
    virtual void setCircleVisible(bool visible) = 0;

    // Shows the drill info dialog modally; returns once the user closed it.
    virtual void showInfoDialog(InfoMode mode) = 0;
    virtual void shakeWindow() = 0;
    // Lets other handlers run (paints the banner); they may stop or end the
    // drill, or start a new one, before this returns.
    virtual void processPendingEvents() = 0;
};

} // namespace kelvaro
