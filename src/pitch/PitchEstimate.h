#pragma once

namespace kelvaro {

// One frame's pitch. clarity is the height of the chosen normalised
// autocorrelation peak: near 1 for a clean periodic tone, lower as noise or
// a changing pitch blurs it.
struct PitchEstimate {
    double hz = 0.0;
    double clarity = 0.0;
};

} // namespace kelvaro
