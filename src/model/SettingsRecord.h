#pragma once

#include <array>
#include <string>

namespace kelvaro {

// The twenty values of the settings file, in file order. The defaults are
// the factory choices of the preferences dialog with every string enabled.
struct SettingsRecord {
    static constexpr int LineCount = 20;
    static constexpr int OptionCount = 7; // "Force string" .. "Show this info before drill"
    static constexpr int StringCount = 6;

    // Option boxes in file order (lines 8..14).
    enum Option {
        ForceStringOption = 0,
        LeftHandedOption,
        DoubleSharpsOption,
        DoubleFlatsOption,
        WhiteStaffOption,
        ShakeOption,
        ShowInfoOption,
    };

    std::string SkinName = "classical";
    std::string StringSet = "123456";
    int RangeIndex = 2;     // "1st position"
    int DrillModeIndex = 3; // "20 questions"
    int DrillTypeIndex = 1; // "Show note"
    int LowFret = 0;
    int HighFret = 4;
    std::array<bool, OptionCount> Options{false, false, false, false, false, true, true};
    std::array<bool, StringCount> Strings{true, true, true, true, true, true}; // string 1 first

    bool operator==(const SettingsRecord&) const = default;
};

} // namespace kelvaro
