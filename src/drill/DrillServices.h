#pragma once

#include "PreferenceSource.h"
#include "RandomSource.h"

#include <functional>

namespace kelvaro {

// Where the engine finds the preferences and the random source. They are
// looked up at each use because the main window may swap either after the
// engine was made (the preferences dialog is created later; tests fix the
// random sequence).
struct DrillServices {
    std::function<const PreferenceSource&()> preferences;
    std::function<RandomSource&()> random;
};

} // namespace kelvaro
