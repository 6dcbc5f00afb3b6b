#pragma once

#include <string>

namespace kelvaro {

// The user's limits on questions and the fretboard's orientation. Owned by
// the main window, filled by the preferences, read by the drill and views.
struct UserLimits {
    std::string SkinName = "classical"; // "classical" or "fender"
    std::string StringSet;              // digits of the enabled strings, e.g. "123456"
    int LowFret = 0;
    int HighFret = 0;
    bool ForceString = false;
    bool LeftHanded = false;
};

// Last fret of a skin's picture; unknown keywords count as the classical one.
inline int LastFretOf(const std::string& skin) {
    return skin == "fender" ? 22 : 19;
}

} // namespace kelvaro
