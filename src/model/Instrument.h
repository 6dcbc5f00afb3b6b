#pragma once

#include "model/Position.h"

#include <string>
#include <vector>

namespace kelvaro {

enum class InstrumentFamily { Guitar, Bass, Ukulele };
enum class Clef { Treble, Bass };

// One fretted instrument as the program trains it: its strings and their
// open sounding pitches, its frets, how it is written and where a capo
// sits. Every layer asks it how many strings and frets there are, what a
// position sounds and how it is written; none keeps such a fact of its own.
//
// Strings are numbered as players number them: 1 is the string nearest the
// floor when playing, the highest-sounding one on every preset (a ukulele's
// re-entrant G is string 4, the one nearest the chin).
struct Instrument {
    static constexpr int MinStrings = 4;
    static constexpr int MaxStrings = 8;
    static constexpr int MinFrets = 12;
    static constexpr int MaxFrets = 24;
    static constexpr int MaxCapo = 12;

    std::string preset = "guitar"; // the keyword kelvaro.conf stores
    InstrumentFamily family = InstrumentFamily::Guitar;
    std::vector<int> openMidi{64, 59, 55, 50, 45, 40}; // sounding, string 1 first
    int frets = 22;                                    // the last fret
    Clef clef = Clef::Treble;
    int writtenShift = 12; // semitones the written note lies above the sounding one
    int capo = 0;          // 0: none; else the fret the capo stands behind

    // The standard six-string guitar (E A D G B E, 22 frets): the "guitar" preset.
    static Instrument standardGuitar() { return {}; }

    int strings() const { return static_cast<int>(openMidi.size()); }
    int openMidiOf(int stringNo) const { return openMidi[static_cast<std::size_t>(stringNo - 1)]; }
    // Whether the neck has the position (string 1..strings(), fret 0..frets).
    bool has(Position p) const {
        return p.string >= 1 && p.string <= strings() && p.fret >= 0 && p.fret <= frets;
    }
    // Whether the position can be played: on the neck and not below the
    // capo, whose own fret reads as the nut.
    bool playable(Position p) const { return has(p) && p.fret >= capo; }
    // The fret a player counts from: the nut, or the capo.
    int firstFret() const { return capo; }

    int soundingMidi(Position p) const { return openMidiOf(p.string) + p.fret; }
    int writtenMidi(Position p) const { return soundingMidi(p) + writtenShift; }
    int lowestMidi() const;  // the lowest open string (at the nut)
    int highestMidi() const; // the highest string at the last fret

    // Six strings tuned E A D G B E: the tuning the built-in pictures and
    // the stored history of earlier versions know.
    bool standardSixString() const;
    // Any six-string guitar, whatever its tuning: the pictures show its neck.
    bool sixStringGuitar() const { return family == InstrumentFamily::Guitar && strings() == 6; }
    // A text naming the open strings lowest string first, "E2 A2 D3 G3 B3
    // E4": how kelvaro.conf stores a custom tuning and the history a tuning.
    std::string tuningText() const;

    friend bool operator==(const Instrument&, const Instrument&) = default;
};

// A MIDI note as a tuner names it, with sharps and the octave: "A2", "C#4",
// "C-1".
std::string midiName(int midi);
// The MIDI note of a name as midiName writes it, and flats too ("Bb1",
// "F#2", "e4"); -1 for any other text.
int midiOfName(std::string_view name);
// The open strings of a tuning text, string 1 first; empty when a word is
// no note or the count is outside 4..8.
std::vector<int> parseTuning(std::string_view text);

} // namespace kelvaro
