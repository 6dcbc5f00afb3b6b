#pragma once

#include "model/Position.h"

#include <optional>

namespace kelvaro {

class FretboardGeometry;

// The position chosen on the fretboard from the keyboard. Directions are
// as the board is seen on the screen, read from the same geometry that
// paints the board, so a left-handed (mirrored) board and either skin's
// layout need nothing of their own. The first arrow shows where the
// cursor stands without moving it; a string number jumps to that string,
// keeping the fret. Hidden, the cursor keeps its place for next time.
class FretboardKeyCursor {
public:
    enum class Direction { Left, Right, Up, Down };

    // start: where to begin while hidden (the position under the pointer,
    // say); without it the cursor returns where it was last shown.
    void move(Direction direction, const FretboardGeometry& geometry,
              std::optional<Position> start = std::nullopt);
    // stringNo 1..6; other numbers are ignored (false).
    bool jumpToString(int stringNo, const FretboardGeometry& geometry,
                      std::optional<Position> start = std::nullopt);
    void hide() { m_shown = false; }
    // The position while shown.
    std::optional<Position> position() const;

private:
    void show(std::optional<Position> start, const FretboardGeometry& geometry);

    bool m_shown = false;
    Position m_place{1, 0};
};

} // namespace kelvaro
