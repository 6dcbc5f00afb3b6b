#pragma once

#include <array>
#include <string_view>

namespace kelvaro::testing {

// The 29 naturals the guitar's staff can show, lowest first; the index is
// the number of diatonic steps above "E1". Written out by hand so that the
// staff's rows are checked against names, not against the code that makes
// them.
inline constexpr std::array<std::string_view, 29> NaturalNotes = {
    "E1", "F1", "G1", "A1", "B1", "C2", "D2", "E2", "F2", "G2", "A2", "B2", "C3", "D3", "E3",
    "F3", "G3", "A3", "B3", "C4", "D4", "E4", "F4", "G4", "A4", "B4", "C5", "D5", "E5"};

} // namespace kelvaro::testing
