#pragma once

#include <cstdint>

namespace kelvaro {

// A played note, reported once when it has started and held steady. midi is
// the sounding pitch (compare with Instrument::soundingMidi); cents is how far
// the note was from that pitch. onsetMs and timeMs are on the caller's clock:
// when the note started and when it was recognised.
struct HeardNote {
    int midi = 0;
    double cents = 0.0;
    double hz = 0.0;
    std::int64_t onsetMs = 0;
    std::int64_t timeMs = 0;
};

} // namespace kelvaro
