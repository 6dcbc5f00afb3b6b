#pragma once

#include "SettingsRecord.h"

#include <string>
#include <vector>

namespace kelvaro {

// Turns the lines of a settings file into the choices to show, starting
// from the choices shown now. Every line is taken on its own: a line that
// is missing, does not convert or holds a value out of range leaves its
// choice as it is, and the lines after it still apply. The result always
// names a known skin, enables at least one string and has
// 0 <= LowFret <= HighFret <= the skin's last fret, so a damaged file can
// never leave the program inconsistent.
class SettingsRestore {
public:
    enum class Skin {
        FromFile, // start-up: the stored skin is applied afterwards
        KeepShown // Cancel: the skin on screen stays, whatever the file says
    };

    struct Result {
        SettingsRecord record;
        std::vector<int> rejectedLines; // 1-based numbers of lines not applied
    };

    static Result apply(const std::vector<std::string>& lines, const SettingsRecord& current,
                        Skin skin);

    // The consistency rules on their own, for values that did not come from
    // a file (the dialog's Ok step).
    static void makeConsistent(SettingsRecord& record);

    // The digits of the enabled strings, string 1 first.
    static std::string stringSetOf(const SettingsRecord& record);
};

} // namespace kelvaro
