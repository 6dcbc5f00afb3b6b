#include "app/FretboardKeyCursor.h"

#include "model/FretboardGeometry.h"

#include <cstdlib>

namespace kelvaro {

namespace {

bool exists(Position p, const FretboardGeometry& geometry) {
    return p.onBoard() && p.fret <= geometry.skin().lastFret && geometry.rect(p) != FretRect{};
}

// Twice the centre, which keeps it whole.
int centreX(const FretRect& r) {
    return r.left + r.right;
}
int centreY(const FretRect& r) {
    return r.top + r.bottom;
}

// The nearest position on the screen in a direction, along the same string
// (left and right) or at the same fret (up and down); the cursor stays put
// at the board's edge.
Position neighbour(Position from, FretboardKeyCursor::Direction direction,
                   const FretboardGeometry& geometry) {
    using Direction = FretboardKeyCursor::Direction;
    const bool across = direction == Direction::Up || direction == Direction::Down;
    const int sign = direction == Direction::Left || direction == Direction::Up ? -1 : 1;
    const FretRect here = geometry.rect(from);
    Position best = from;
    int bestDistance = 0;
    const int count = across ? Position::Strings : geometry.skin().lastFret + 1;
    for (int i = 0; i < count; ++i) {
        const Position candidate = across ? Position{i + 1, from.fret} : Position{from.string, i};
        if (candidate == from || !exists(candidate, geometry))
            continue;
        const FretRect r = geometry.rect(candidate);
        const int distance = across ? centreY(r) - centreY(here) : centreX(r) - centreX(here);
        if (distance * sign <= 0)
            continue;
        if (best == from || std::abs(distance) < bestDistance) {
            best = candidate;
            bestDistance = std::abs(distance);
        }
    }
    return best;
}

} // namespace

void FretboardKeyCursor::show(std::optional<Position> start, const FretboardGeometry& geometry) {
    if (start && exists(*start, geometry))
        m_place = *start;
    if (!exists(m_place, geometry))
        m_place = {1, 0};
    m_shown = true;
}

void FretboardKeyCursor::move(Direction direction, const FretboardGeometry& geometry,
                              std::optional<Position> start) {
    if (!m_shown) {
        show(start, geometry);
        return;
    }
    if (!exists(m_place, geometry)) // the skin changed under a shown cursor
        show(std::nullopt, geometry);
    m_place = neighbour(m_place, direction, geometry);
}

bool FretboardKeyCursor::jumpToString(int stringNo, const FretboardGeometry& geometry,
                                      std::optional<Position> start) {
    if (stringNo < 1 || stringNo > Position::Strings)
        return false;
    if (!m_shown)
        show(start, geometry);
    const Position target{stringNo, m_place.fret};
    if (exists(target, geometry))
        m_place = target;
    return true;
}

std::optional<Position> FretboardKeyCursor::position() const {
    if (!m_shown)
        return std::nullopt;
    return m_place;
}

} // namespace kelvaro
