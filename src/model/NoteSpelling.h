#pragma once

#include "model/Spelling.h"

#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

// The 29 naturals the staff can show, lowest first; the index is the number
// of diatonic steps above "E1".
inline constexpr std::array<std::string_view, 29> NaturalNotes = {
    "E1", "F1", "G1", "A1", "B1", "C2", "D2", "E2", "F2", "G2", "A2", "B2", "C3", "D3", "E3",
    "F3", "G3", "A3", "B3", "C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5"};

// Names of the circle buttons, indexed by pitch class (0 is "c"): how the
// history stores a circle answer and where the circle's faces are found.
inline constexpr std::array<std::string_view, 12> CircleNames = {"c",  "cs", "d",  "ds", "e",  "f",
                                                                 "fs", "g",  "gs", "a",  "as", "b"};

// Deletes at most the first double-sharp and at most the first double-flat
// entry, as the two permissions require.
void dropDoubleAccidentals(SpellingList& spellings, bool allowDoubleSharps, bool allowDoubleFlats);

// The last single-flat entry, or fallback when there is none.
Spelling preferFlatSpelling(const SpellingList& spellings, Spelling fallback);

// The name shown to the user: accidental signs before the upper-case letter,
// e.g. "f1s" -> "#F", "b1ff" -> "bbB". An empty spelling has no name.
std::string displayName(std::string_view spelling);

} // namespace kelvaro
