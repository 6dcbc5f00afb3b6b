#pragma once

#include "model/Instrument.h"
#include "model/Position.h"

#include <cstddef>
#include <vector>

namespace kelvaro {

// One value for every position of a neck, strings 1..strings() x frets
// 0..lastFret(), sized from the instrument it is for: a heatmap's figures,
// the weak-spot draw's weights. A grid made for a six-string guitar simply
// holds no seventh string: reading a position off the neck gives the value
// a cell starts with, and writing one keeps nothing.
template <typename T> class PositionGrid {
public:
    PositionGrid() = default;
    // strings and lastFret as an Instrument counts them.
    PositionGrid(int strings, int lastFret, T initial = T{})
        : m_strings(strings > 0 ? strings : 0), m_lastFret(lastFret >= 0 ? lastFret : -1),
          m_initial(initial),
          m_cells(static_cast<std::size_t>(m_strings) * static_cast<std::size_t>(m_lastFret + 1),
                  initial) {}
    explicit PositionGrid(const Instrument& instrument, T initial = T{})
        : PositionGrid(instrument.strings(), instrument.frets, initial) {}

    int strings() const { return m_strings; }
    int lastFret() const { return m_lastFret; }
    bool has(Position p) const {
        return p.string >= 1 && p.string <= m_strings && p.fret >= 0 && p.fret <= m_lastFret;
    }

    const T& operator[](Position p) const { return has(p) ? m_cells[index(p)] : m_initial; }
    // Writes to a position on the neck; a position off it is not kept.
    void set(Position p, const T& value) {
        if (has(p))
            m_cells[index(p)] = value;
    }
    // The cell of a position on the neck, to change in place; null off it.
    T* find(Position p) { return has(p) ? &m_cells[index(p)] : nullptr; }
    const T* find(Position p) const { return has(p) ? &m_cells[index(p)] : nullptr; }

    // Calls f(position, value) for every cell, string 1 fret 0 first.
    template <typename F> void forEach(F&& f) const {
        for (int s = 1; s <= m_strings; ++s)
            for (int fret = 0; fret <= m_lastFret; ++fret)
                f(Position{s, fret}, m_cells[index({s, fret})]);
    }

    friend bool operator==(const PositionGrid&, const PositionGrid&) = default;

private:
    std::size_t index(Position p) const {
        return static_cast<std::size_t>(p.string - 1) * static_cast<std::size_t>(m_lastFret + 1) +
               static_cast<std::size_t>(p.fret);
    }

    int m_strings = 0;
    int m_lastFret = -1;
    T m_initial{};
    std::vector<T> m_cells;
};

} // namespace kelvaro
