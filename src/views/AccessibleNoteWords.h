#pragma once

#include "model/Instrument.h"

#include <QString>

#include <string_view>

namespace kelvaro {

// Note names as a screen reader should speak them: words instead of the
// sharp and flat signs, which speech synthesisers read badly or not at all.

// "C", "C sharp or D flat" ... for pitch class 0 (C) .. 11 (B); empty outside.
QString spokenPitchClass(int pitchClass);
// One spelling's letter and accidental in words ("E2f" -> "E flat"); empty for
// a text that is no spelling.
QString spokenSpelling(std::string_view spelling);

// A written note as the staff shows it, with its octave in scientific pitch
// (middle C is C4) and the clef: "A3 on the treble clef", "F sharp 4 on the
// treble clef". The staff and the fretboard's positions speak a note alike.
// From a spelling ("a1" is the A below middle C, "b-1" the B1 of a bass);
// empty for a text that is no spelling.
QString spokenWrittenNote(std::string_view spelling, Clef clef = Clef::Treble);
// The written note with its octave alone: "A3", "F sharp 2".
QString spokenWrittenOctave(std::string_view spelling);
// From a written MIDI note, a black key by both its names: "C sharp 5 or
// D flat 5 on the treble clef", "E2 on the bass clef".
QString spokenWrittenPitch(int writtenMidi, Clef clef = Clef::Treble);

} // namespace kelvaro
