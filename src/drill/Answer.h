#pragma once

#include "model/Position.h"
#include "model/Spelling.h"

#include <optional>
#include <variant>

namespace kelvaro {

// One answer as the user gave it, whatever the input it came from: a place
// on the fretboard, a pitch class (a circle button, a typed name), a note
// written on the staff, or a note played on the instrument with its string
// where the input can tell it. Each input makes one of these; the engine
// alone decides what it is worth in the drill asked.
struct Answer {
    struct PitchClass {
        int value = 0; // 0 = C .. 11 = B
        friend bool operator==(const PitchClass&, const PitchClass&) = default;
    };
    struct Written {
        std::optional<Spelling> spelling; // nothing: a click on the staff off its notes
        friend bool operator==(const Written&, const Written&) = default;
    };
    struct Played {
        int midi = 0;   // the sounding pitch heard
        int string = 0; // the string it was played on; 0 when not known
        friend bool operator==(const Played&, const Played&) = default;
    };

    std::variant<Position, PitchClass, Written, Played> value;

    static Answer at(Position position) { return {position}; }
    static Answer pitchClass(int pitchClass) { return {PitchClass{pitchClass}}; }
    static Answer written(Spelling spelling) { return {Written{spelling}}; }
    // A written answer of no note at all, which is wrong.
    static Answer nothingWritten() { return {Written{}}; }
    static Answer played(int midi, int string = 0) { return {Played{midi, string}}; }

    friend bool operator==(const Answer&, const Answer&) = default;
};

} // namespace kelvaro
