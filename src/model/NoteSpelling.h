#pragma once

#include "model/Spelling.h"

#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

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
