#include "pitch/PitchRange.h"

#include "pitch/PitchMath.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr double BelowLowest = 4.0;      // semitones
constexpr double AboveHighest = 2.0;     // semitones
constexpr double OctaveCheckSpan = 17.0; // semitones above the lowest string

} // namespace

PitchRange PitchRange::forNotes(int lowMidi, int highMidi) {
    return {midiToHz(lowMidi - BelowLowest),
            std::max(PitchRange().maxHz, midiToHz(highMidi + AboveHighest)),
            midiToHz(lowMidi + OctaveCheckSpan)};
}

} // namespace kelvaro
