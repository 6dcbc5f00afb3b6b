#include "model/SpellingTable.h"

#include <algorithm>
#include <utility>

namespace kelvaro {

namespace {
// The text octave 0 starts at the written C2 (MIDI 36).
constexpr int MidiOfOctaveZero = 36;
// The naturals a string's spellings may use: from its open letter up
// fourteen steps, two octaves, as far as 24 frets reach.
constexpr int StepsOnAString = 14;
// The spelling named first for each pitch class: natural or sharp.
constexpr std::pair<int, int> SharpFirst[12] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0},
                                                {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}};

int floorDiv(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

Spelling sharpFirst(int writtenMidi) {
    const int pitch = writtenMidi - MidiOfOctaveZero;
    const auto [letter, accidental] = SharpFirst[((pitch % 12) + 12) % 12];
    return Spelling{letter, accidental, floorDiv(pitch, 12)};
}
} // namespace

SpellingList spellingCell(int openWrittenMidi, int writtenMidi) {
    const Spelling first = sharpFirst(writtenMidi);
    // The open string's letter counts as natural even when it is sharp.
    const Spelling open = sharpFirst(openWrittenMidi);
    const int low = open.octave * 7 + open.letter;
    SpellingList cell{first};
    for (int octave = Spelling::MinOctave; octave <= Spelling::MaxOctave; ++octave)
        for (int letter = 0; letter < 7; ++letter) {
            const Spelling natural{letter, 0, octave};
            const int accidental = writtenMidi - natural.writtenMidi();
            if (accidental == 0 || accidental < -2 || accidental > 2)
                continue;
            const Spelling s{letter, accidental, octave};
            if (s == first || s.staffStep() < low || s.staffStep() > low + StepsOnAString)
                continue;
            cell.push_back(s);
        }
    std::stable_sort(cell.begin() + 1, cell.end(), [](const Spelling& a, const Spelling& b) {
        return a.staffStep() < b.staffStep();
    });
    return cell;
}

SpellingTable::SpellingTable() : SpellingTable(Instrument::standardGuitar()) {}

SpellingTable::SpellingTable(const Instrument& instrument) {
    setInstrument(instrument);
}

void SpellingTable::setInstrument(const Instrument& instrument) {
    // The cells depend only on the written open strings: a capo, the frets
    // or the window's first instrument (the same guitar again at start-up)
    // leave them as they are.
    const bool sameCells = !m_cells.empty() && instrument.openMidi == m_instrument.openMidi &&
                           instrument.writtenShift == m_instrument.writtenShift;
    m_instrument = instrument;
    if (sameCells)
        return;
    m_cells.assign(static_cast<std::size_t>(instrument.strings()), {});
    for (int s = 1; s <= instrument.strings(); ++s) {
        auto& row = m_cells[static_cast<std::size_t>(s - 1)];
        const int open = instrument.writtenMidi({s, 0});
        row.reserve(Frets);
        for (int fret = 0; fret < Frets; ++fret)
            row.push_back(spellingCell(open, open + fret));
    }
}

const SpellingList& SpellingTable::spellingsAt(Position position) const {
    if (position.string < 1 || position.string > strings() || position.fret < 0 ||
        position.fret >= Frets)
        return m_empty;
    return m_cells[static_cast<size_t>(position.string - 1)][static_cast<size_t>(position.fret)];
}

} // namespace kelvaro
