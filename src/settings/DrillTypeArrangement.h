#pragma once

namespace kelvaro {

// Which parts of the main window a drill type uses: the fretboard, the
// staff or the notes circle, and where the resize grip can be reached.
struct DrillTypeArrangement {
    bool fretboardVisible = true;
    bool fretboardEnabled = true;
    bool staffVisible = true;
    bool circleVisible = false;
    bool gripOnWindow = false; // the grip leaves the hidden fretboard

    bool operator==(const DrillTypeArrangement&) const = default;

    static DrillTypeArrangement forDrillType(int drillType) {
        DrillTypeArrangement arrangement;
        if (drillType == 0) { // Name note: name the marked position in the circle
            arrangement.staffVisible = false;
            arrangement.fretboardEnabled = false;
            arrangement.circleVisible = true;
        } else if (drillType == 4) { // Visualize: no fretboard picture at all
            arrangement.fretboardEnabled = false;
            arrangement.fretboardVisible = false;
            arrangement.staffVisible = false;
            arrangement.circleVisible = true;
            arrangement.gripOnWindow = true;
        }
        return arrangement;
    }
};

} // namespace kelvaro
