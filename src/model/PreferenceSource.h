#pragma once

#include <string>

namespace kelvaro {

// Read-only view of the choices held by the preferences dialog. The drill
// engine and the views ask it at the moment they need a choice, so a change
// in the dialog takes effect at once without copying.
class PreferenceSource {
public:
    virtual ~PreferenceSource() = default;
    virtual int drillModeIndex() const = 0; // 0..2 time (1, 2, 5 min), 3..5 number (20, 50, 100)
    virtual int
    drillTypeIndex() const = 0; // 0 Name, 1 Show, 2 Write, 3 Flash, 4 Visualize; -1 none
    virtual bool allowDoubleSharps() const = 0;
    virtual bool allowDoubleFlats() const = 0;
    virtual bool shakeOnWrongAnswer() const = 0;
    virtual bool showInfoBeforeDrill() const = 0;
    // What the drill info dialog repeats: the texts the two lists show and
    // the description of the selected drill type.
    virtual std::string drillModeText() const = 0;
    virtual std::string drillTypeText() const = 0;
    virtual std::string drillDescription() const = 0;
};

enum DrillTypeIndex { NameNoteType = 0, ShowNoteType, WriteNoteType, FlashType, VisualizeType };

// The factory choices, used where no dialog is at hand (tests, tools).
class FactoryPreferences : public PreferenceSource {
public:
    int drillMode = 3;
    int drillType = ShowNoteType;
    bool doubleSharps = false;
    bool doubleFlats = false;
    bool shake = true;
    bool showInfo = true;
    std::string modeText = "20 questions";
    std::string typeText = "Show note";
    std::string description =
        "A note is shown in the staff view. Click the co-responding position on the fretboard. "
        "If \"Force string\" option is checked you must click the note on particular string "
        "shown next to the note.";

    int drillModeIndex() const override { return drillMode; }
    int drillTypeIndex() const override { return drillType; }
    bool allowDoubleSharps() const override { return doubleSharps; }
    bool allowDoubleFlats() const override { return doubleFlats; }
    bool shakeOnWrongAnswer() const override { return shake; }
    bool showInfoBeforeDrill() const override { return showInfo; }
    std::string drillModeText() const override { return modeText; }
    std::string drillTypeText() const override { return typeText; }
    std::string drillDescription() const override { return description; }
};

} // namespace kelvaro
