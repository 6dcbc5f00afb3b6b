#pragma once

#include "DrillTypeArrangement.h"
#include "UserLimits.h"

#include <string>

namespace kelvaro {

// What the preferences dialog needs from the main window: the shared limits
// and the few effects its choices have on the window. The main window
// implements it; tests use a recording fake.
class PreferencesHost {
public:
    static constexpr unsigned StaffFrameColour = 93120; // red 192, green 107, blue 1

    virtual ~PreferencesHost() = default;

    virtual UserLimits& userLimits() = 0;

    // Shows the skin's fretboard picture and loads its hit rectangles.
    virtual void applySkin(const std::string& keyword) = 0;

    // The left-handed toggle's effects, each run once per change of the box.
    virtual void flipFretboardPicture() = 0;
    virtual void mirrorFretRects() = 0;
    virtual void moveStartButtonToRightEdge() = 0;
    virtual void moveStartButtonToLeftEdge() = 0;

    // The white-staff toggle: inverting twice restores the colours.
    virtual void invertStaffColours() = 0;
    virtual void frameStaff(unsigned colour) = 0;

    virtual void arrangeForDrillType(const DrillTypeArrangement& arrangement) = 0;
};

} // namespace kelvaro
