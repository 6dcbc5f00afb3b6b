/*
 * Keeps one position on the neck and moves it by comparing the rectangles of the board's positions
 * on the screen. Callers pass the present board with each key, because the cursor stores none and
 * the neck may have changed in between. A hidden cursor is first shown, at the given start or its
 * last place, and a place the board no longer holds is replaced before it is used.
 */
#include "app/FretboardKeyCursor.h"

#include "model/Instrument.h"

#include <cstdlib>

namespace kelvaro {

namespace {

// Twice the centre, which keeps it whole.
int centreX(const FretRect& r) {
    // Left 10 and right 15 give 25, where halving would lose the .5. Both sides of a comparison
    // are doubled, so the order of distances is unchanged.
    return r.left + r.right;
}
int centreY(const FretRect& r) {
    return r.top + r.bottom;
}

// The nearest position on the screen in a direction, along the same string
// (left and right) or at the same fret (up and down); the cursor stays put
// at the board's edge.
Position neighbour(Position from, FretboardKeyCursor::Direction direction,
                   const FretboardKeyCursor::Board& board) {
    using Direction = FretboardKeyCursor::Direction;
    const bool across = direction == Direction::Up || direction == Direction::Down;
    // Screen coordinates grow to the right and downwards, so Left and Up look for smaller centres.
    const int sign = direction == Direction::Left || direction == Direction::Up ? -1 : 1;
    const FretRect here = board.rectOf(from);
    Position best = from;
    int bestDistance = 0;
    const int first = across ? 1 : board.firstFret;
    const int last = across ? board.strings : board.lastFret;
    for (int i = first; i <= last; ++i) {
        const Position candidate = across ? Position{i, from.fret} : Position{from.string, i};
        if (candidate == from || !board.holds(candidate))
            continue;
        const FretRect r = board.rectOf(candidate);
        const int distance = across ? centreY(r) - centreY(here) : centreX(r) - centreX(here);
        // Drops candidates behind or level with the cursor. Going Left from 100, a centre at 60
        // gives -40 * -1 = 40 and stays in, while one at 140 gives -40 and is dropped. Fret
        // numbers play no part, so Left may raise the fret on a mirrored board.
        if (distance * sign <= 0)
            continue;
        // While best is still from, nothing has been found and the first candidate is taken
        // whatever its distance.
        if (best == from || std::abs(distance) < bestDistance) {
            best = candidate;
            bestDistance = std::abs(distance);
        }
    }
    return best;
}

} // namespace

FretboardKeyCursor::Board FretboardKeyCursor::Board::of(const FretboardGeometry& geometry,
                                                        const Instrument& instrument,
                                                        int lastFret) {
    return {[&geometry](Position p) { return geometry.rect(p); }, instrument.strings(),
            instrument.firstFret(), lastFret};
}

bool FretboardKeyCursor::Board::holds(Position p) const {
    // The ranges are tested before the rectangle is asked for. A default Board has no strings, so
    // it holds nothing and its empty rectOf is never called.
    return p.string >= 1 && p.string <= strings && p.fret >= firstFret && p.fret <= lastFret &&
           rectOf(p) != FretRect{};
}

void FretboardKeyCursor::show(std::optional<Position> start, const Board& board) {
    if (start && board.holds(*start))
        m_place = *start;
    // The last place may not exist on this board: {1, 0} with a first fret of 2 becomes {1, 2}.
    if (!board.holds(m_place))
        m_place = {1, board.firstFret};
    m_shown = true;
}

void FretboardKeyCursor::move(Direction direction, const Board& board,
                              std::optional<Position> start) {
    if (!m_shown) {
        show(start, board);
        return;
    }
    // Falls back to a place on the new neck and then still makes the move, as the cursor was
    // already in view.
    if (!board.holds(m_place)) // the neck changed under a shown cursor
        show(std::nullopt, board);
    m_place = neighbour(m_place, direction, board);
}

bool FretboardKeyCursor::jumpToString(int stringNo, const Board& board,
                                      std::optional<Position> start) {
    if (stringNo < 1 || stringNo > board.strings)
        return false;
    if (!m_shown)
        show(start, board);
    // A hidden cursor takes its fret from start: with the pointer at {3, 5}, key 1 goes to {1, 5}.
    // If the string has no such place the cursor stays where it is, but the result is still true
    // because the string exists.
    const Position target{stringNo, m_place.fret};
    if (board.holds(target))
        m_place = target;
    return true;
}

std::optional<Position> FretboardKeyCursor::position() const {
    if (!m_shown)
        return std::nullopt;
    return m_place;
}

} // namespace kelvaro
