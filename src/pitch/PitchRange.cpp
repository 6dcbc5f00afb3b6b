/*
 * Builds a detector range from an instrument's lowest and highest notes, adding the margins in
 * semitones before converting to hertz.
 */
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
    PitchRange range;
    range.minHz = midiToHz(lowMidi - BelowLowest);
    // The default top is a floor, so a low instrument never narrows the search.
    range.maxHz = std::max(range.maxHz, midiToHz(highMidi + AboveHighest));
    range.octaveRescueMaxHz = midiToHz(lowMidi + OctaveCheckSpan);
    return range;
}

} // namespace kelvaro
