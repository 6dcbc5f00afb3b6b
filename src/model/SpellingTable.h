#pragma once

#include "model/Instrument.h"
#include "model/Position.h"
#include "model/Spelling.h"

#include <string_view>
#include <vector>

namespace kelvaro {

// Every spelling of every position of an instrument, frets 0..24 of each
// string, computed from its open strings when the instrument is set and
// only read afterwards. Each cell lists the natural or single-sharp
// spelling first, then every other spelling of the same written pitch with
// one or two accidentals whose natural lies within the fourteen staff steps
// from the open string's letter up, lowest first. For the standard guitar
// these are the cells of the program's built-in table text, whose words
// are the spellings' text forms.
class SpellingTable {
public:
    static constexpr int Frets = Instrument::MaxFrets + 1; // cells per string

    SpellingTable(); // the standard guitar
    explicit SpellingTable(const Instrument& instrument);

    void setInstrument(const Instrument& instrument);
    const Instrument& instrument() const { return m_instrument; }
    int strings() const { return static_cast<int>(m_cells.size()); }

    // The spellings of a string and fret 0..24, natural or sharp first;
    // none off the board.
    const SpellingList& spellingsAt(Position position) const;

private:
    Instrument m_instrument;
    std::vector<std::vector<SpellingList>> m_cells; // [string - 1][fret]
    SpellingList m_empty;
};

// The cell of a written pitch on a string whose open written pitch is
// openWrittenMidi: the rule above.
SpellingList spellingCell(int openWrittenMidi, int writtenMidi);

} // namespace kelvaro
