#pragma once

#include "model/TextSplit.h"

#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

// A note spelling is a short byte text: letter, octave digit 1..5, then
// nothing, "s", "f", "ss" or "ff". See SpellingTable for where they come from.

// The 29 naturals the staff can show, lowest first; the index is the number
// of diatonic steps above "E1".
inline constexpr std::array<std::string_view, 29> NaturalNotes = {
    "E1", "F1", "G1", "A1", "B1", "C2", "D2", "E2", "F2", "G2", "A2", "B2", "C3", "D3", "E3",
    "F3", "G3", "A3", "B3", "C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5"};

// Names of the circle buttons, indexed by pitch class (0 is "c").
inline constexpr std::array<std::string_view, 12> CircleNames = {"c",  "cs", "d",  "ds", "e",  "f",
                                                                 "fs", "g",  "gs", "a",  "as", "b"};

// The spellings of one position, as a cell of the spelling table lists them.
using SpellingList = TextList;

// The space-separated entries of a cell.
SpellingList splitSpellings(std::string_view cell);

// Deletes at most the first double-sharp and at most the first double-flat
// entry, as the two permissions require.
void dropDoubleAccidentals(SpellingList& spellings, bool allowDoubleSharps, bool allowDoubleFlats);

// The last single-flat entry ("d2f"), or fallback when there is none.
std::string preferFlatSpelling(const SpellingList& spellings, std::string fallback);

// The name shown to the user: accidental signs before the upper-case letter,
// e.g. "f1s" -> "#F", "b1ff" -> "bbB". An empty spelling has no name.
std::string displayName(std::string_view spelling);

// The pitch class (0 = C .. 11 = B) of a spelling's sound, or -1 for a text
// that is no spelling. "b1f" and "a1s" are both 10.
int pitchClassOf(std::string_view spelling);

} // namespace kelvaro
