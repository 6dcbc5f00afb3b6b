#pragma once

#include <cmath>

namespace kelvaro {

// Equal temperament at A4 = 440 Hz, MIDI numbering (A4 = 69).
inline double midiToHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}
inline double hzToMidi(double hz) {
    return 69.0 + 12.0 * std::log2(hz / 440.0);
}
// How far b lies above a, in cents.
inline double centsBetween(double aHz, double bHz) {
    return 1200.0 * std::log2(bHz / aHz);
}
inline int nearestMidi(double hz) {
    return static_cast<int>(std::lround(hzToMidi(hz)));
}
// Distance of hz from its nearest equal-tempered note, in [-50, 50] cents.
inline double centsFromNearest(double hz) {
    const double midi = hzToMidi(hz);
    return 100.0 * (midi - std::round(midi));
}

} // namespace kelvaro
