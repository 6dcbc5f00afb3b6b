#pragma once

#include "model/Settings.h"

#include <string>
#include <vector>

namespace kelvaro {

// Turns the lines of a settings file into the choices to show, starting
// from the choices shown now. Every line is taken on its own: a line that
// is missing, does not convert or holds a value out of range leaves its
// choice as it is, and the lines after it still apply. The result always
// names a known skin, enables at least one of the instrument's strings and
// has capo <= lowFret <= highFret <= the last fret shown
// (lastFretShown), so a damaged file can never leave the program
// inconsistent.
class SettingsRestore {
public:
    enum class SkinChoice {
        FromFile, // start-up: the stored skin is applied afterwards
        KeepShown // Cancel: the skin on screen stays, whatever the file says
    };

    struct Result {
        Settings settings;
        std::vector<int> rejectedLines; // 1-based numbers of lines not applied
    };

    static Result apply(const std::vector<std::string>& lines, const Settings& current,
                        SkinChoice skin);

    // The consistency rules on their own, for values that did not come from
    // a file (the dialog's Ok step).
    static void makeConsistent(Settings& settings);

    // The frets of the chosen range preset for the instrument and skin of
    // settings; false (and nothing changed) for "Custom".
    static bool applyRangePreset(Settings& settings);

    // The title bar's skin switch: the last fret shown on the new skin
    // bounds the fret range (a high fret limited below the low fret sets
    // the low fret to the first fret) and the chosen range preset is
    // applied again, so "Use whole fretboard" ends at the new last fret.
    static void switchSkin(Settings& settings, const struct Skin& skin);
};

} // namespace kelvaro
