#pragma once

#include "Position.h"

namespace kelvaro {

// The guitar sounds an octave below the written note: the open low E
// string is written as the E on the staff's first ledger line below but
// sounds E2 (MIDI 40, 82.41 Hz). Sound, listening and the ear drill all
// take the sounding pitch from here.
struct SoundingPitch {
    // MIDI note of each open string, string 1 (high E) first.
    static constexpr int OpenString[Position::Strings] = {64, 59, 55, 50, 45, 40};

    static constexpr int midiOf(Position p) { return OpenString[p.string - 1] + p.fret; }
    // The written note is one octave above the sounding one.
    static constexpr int writtenMidiOf(Position p) { return midiOf(p) + 12; }
};

} // namespace kelvaro
