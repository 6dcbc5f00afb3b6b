#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// A written note: its letter, its accidental and its octave. The text form
// ("f1s") is what the settings file, the history and the exports store;
// it is read once at the edge with parse() and written back with text().
//
// The octave is the text form's: "e1" is the E written below the treble
// staff's third ledger line (E3, the open low string of a guitar), so the
// text octave is the written octave less two. Instruments that reach lower
// (the low strings of a 5-string bass, an 8-string guitar) write octave 0
// or "-1" ("b-1" is B1).
struct Spelling {
    static constexpr int MinOctave = -1;
    static constexpr int MaxOctave = 9;

    int letter = 0;     // 0 = C .. 6 = B
    int accidental = 0; // -2 (double flat) .. 2 (double sharp)
    int octave = 0;     // the text form's octave

    // The spelling of a text in any letter case; nothing for a text that is
    // no spelling.
    static std::optional<Spelling> parse(std::string_view text);
    // The natural at a staff step (see staffStep()).
    static Spelling natural(int staffStep);

    // The stored form, in lower case: "f1s", "b1ff", "b-1".
    std::string text() const;
    // Diatonic steps above the text form's C0: a note one line or space up
    // is one step more.
    int staffStep() const { return octave * 7 + letter; }
    // The MIDI number of the written pitch ("e1" is 52, E3).
    int writtenMidi() const;
    // 0 = C .. 11 = B.
    int pitchClass() const;

    // What a reader meets every day: no E sharp, B sharp, F flat or C flat,
    // and no double accidental.
    bool isCommon() const;

    friend bool operator==(const Spelling&, const Spelling&) = default;
};

// The spellings of one position, as SpellingTable lists them.
using SpellingList = std::vector<Spelling>;

// The semitones of the naturals C D E F G A B above C.
inline constexpr int NaturalSemitones[7] = {0, 2, 4, 5, 7, 9, 11};

} // namespace kelvaro
