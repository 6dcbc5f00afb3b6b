#pragma once

#include "model/Position.h"

#include <string>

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
    // A MIDI note as a tuner names it, with sharps and the octave: "A2",
    // "C#4", "C-1".
    static std::string nameOf(int midi) {
        static constexpr const char* Names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                                "F#", "G",  "G#", "A",  "A#", "B"};
        const int octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1;
        return Names[((midi % 12) + 12) % 12] + std::to_string(octave);
    }
};

} // namespace kelvaro
