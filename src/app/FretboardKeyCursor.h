#pragma once

#include "model/FretboardGeometry.h"
#include "model/Position.h"

#include <functional>
#include <optional>

namespace kelvaro {

struct Instrument;

// The position chosen on the fretboard from the keyboard. Directions are
// as the board is seen on the screen, read from the same rectangles that
// paint the board, so a left-handed (mirrored) board and any neck's layout
// need nothing of their own. The first arrow shows where the cursor stands
// without moving it; a string number jumps to that string, keeping the
// fret. Hidden, the cursor keeps its place for next time.
class FretboardKeyCursor {
public:
    enum class Direction { Left, Right, Up, Down };

    // Where the cursor may stand: the instrument's strings, from its first
    // playable fret (the nut or a capo) to the last fret shown, each
    // position where the board's geometry puts it (an empty rectangle: not
    // shown).
    struct Board {
        std::function<FretRect(Position)> rectOf;
        int strings = 0;
        int firstFret = 0;
        int lastFret = 0;

        // Reads the geometry it was made from: use it while that lives.
        static Board of(const FretboardGeometry& geometry, const Instrument& instrument,
                        int lastFret);
        bool holds(Position p) const;
    };

    // start: where to begin while hidden (the position under the pointer,
    // say); without it the cursor returns where it was last shown.
    void move(Direction direction, const Board& board,
              std::optional<Position> start = std::nullopt);
    // A string of the board; other numbers are ignored (false).
    bool jumpToString(int stringNo, const Board& board,
                      std::optional<Position> start = std::nullopt);
    void hide() { m_shown = false; }
    // The position while shown.
    std::optional<Position> position() const;

private:
    void show(std::optional<Position> start, const Board& board);

    bool m_shown = false;
    Position m_place{1, 0};
};

} // namespace kelvaro
