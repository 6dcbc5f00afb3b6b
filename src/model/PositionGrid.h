#pragma once

#include "model/Instrument.h"
#include "model/Position.h"

#include <cstddef>
#include <vector>

namespace kelvaro {

// One value for each position of a neck: strings 1..strings(), frets
// 0..lastFret(). Sized from the instrument it is for, so that a grid made
// for a six-string guitar simply does not hold a seventh string; asking it
// about a position it lacks is the caller's to check with contains().
template <typename T> class PositionGrid {
public:
    PositionGrid() = default;
    // strings and lastFret as an Instrument counts them.
    PositionGrid(int strings, int lastFret, T fill = T{})
        : m_strings(strings > 0 ? strings : 0), m_frets(lastFret >= 0 ? lastFret + 1 : 0),
          m_cells(static_cast<std::size_t>(m_strings) * static_cast<std::size_t>(m_frets), fill) {}
    explicit PositionGrid(const Instrument& instrument, T fill = T{})
        : PositionGrid(instrument.strings(), instrument.frets, fill) {}

    int strings() const { return m_strings; }
    int lastFret() const { return m_frets - 1; }
    bool contains(Position p) const {
        return p.string >= 1 && p.string <= m_strings && p.fret >= 0 && p.fret < m_frets;
    }
    T& at(Position p) { return m_cells[index(p)]; }
    const T& at(Position p) const { return m_cells[index(p)]; }

    friend bool operator==(const PositionGrid&, const PositionGrid&) = default;

private:
    std::size_t index(Position p) const {
        return static_cast<std::size_t>(p.string - 1) * static_cast<std::size_t>(m_frets) +
               static_cast<std::size_t>(p.fret);
    }

    int m_strings = 0;
    int m_frets = 0;
    std::vector<T> m_cells;
};

} // namespace kelvaro
