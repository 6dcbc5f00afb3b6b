#pragma once

#include "model/Position.h"
#include "model/TextSplit.h"

#include <array>
#include <string>
#include <string_view>

namespace kelvaro {

// Every spelling of every string (1 = high E .. 6 = low E) and fret 0..24,
// read once from the built-in table text and only read afterwards.
class SpellingTable {
public:
    static constexpr int Strings = 6;
    static constexpr int Frets = 25;

    SpellingTable(); // loads the built-in text

    // Fills the cells from a 151-line text: a comment line, then six blocks
    // of 25 cells starting with string 6. Missing lines leave cells empty.
    void load(std::string_view text);

    // The cell of a string 1..6 and fret 0..24; an empty cell outside.
    const std::string& cell(int stringNo, int fret) const;
    // The spellings of a position, natural or sharp first; none off the board.
    TextList spellingsAt(Position position) const;

private:
    std::array<std::array<std::string, Frets>, Strings> m_cells{};
    std::string m_empty;
};

} // namespace kelvaro
