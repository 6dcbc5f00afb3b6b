#pragma once

#include "DrillChoice.h"

#include <array>
#include <string>

namespace kelvaro {

// Every choice of the user, as one value. The store reads and writes it, the
// preferences dialog edits a copy, and the main window applies the
// difference between two values. The defaults are the factory choices.
struct Settings {
    static constexpr int LineCount = 20; // lines of the settings file
    static constexpr int OptionCount = 7;
    static constexpr int StringCount = 6;

    // The option boxes, in the order the settings file stores them.
    enum Option {
        ForceString = 0,
        LeftHanded,
        DoubleSharps,
        DoubleFlats,
        WhiteStaff,
        Shake,
        ShowInfo,
    };

    std::string skin = "classical"; // a skin keyword
    int rangeIndex = 2;             // "1st position"
    int drillMode = 3;              // "20 questions"
    int drillType = 1;              // "Show note"
    int lowFret = 0;
    int highFret = 4;
    std::array<bool, OptionCount> options{false, false, false, false, false, true, true};
    std::array<bool, StringCount> strings{true, true, true, true, true, true}; // string 1 first

    bool option(Option o) const { return options[static_cast<std::size_t>(o)]; }
    void setOption(Option o, bool on) { options[static_cast<std::size_t>(o)] = on; }
    bool stringEnabled(int stringNo) const {
        return stringNo >= 1 && stringNo <= StringCount &&
               strings[static_cast<std::size_t>(stringNo - 1)];
    }
    // The digits of the enabled strings, string 1 first ("123456").
    std::string stringSet() const;
    DrillType type() const { return static_cast<DrillType>(drillType); }

    friend bool operator==(const Settings&, const Settings&) = default;
};

} // namespace kelvaro
