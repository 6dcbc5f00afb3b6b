#pragma once

#include "StringManager.h"
#include "UserLimits.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvaro {

// One hit rectangle of a string and fret, edges inclusive.
struct FretRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    bool operator==(const FretRect&) const = default;
};

// What a point on the fretboard hit; (-1, -1) for no position.
struct FretHit {
    int fret = -1;
    int stringNo = -1;
    bool operator==(const FretHit&) const = default;
};

// The built-in rectangle table of a skin ("classical", "fender"), one
// integer per line in the 800 x 500 design space; empty for other words.
std::string_view BuiltInRectTable(const std::string& skin);

// Rounds to the nearest integer, an exact half to the even neighbour.
std::int32_t RoundHalfEven(double value);

// The hit rectangles of the active skin in the fretboard image's pixels.
// Every scaling starts again from the design values in RectLines, so
// rounding never accumulates; the skin and the hand come from UserLimits.
class FretGeometry {
public:
    static constexpr int Strings = 6;
    static constexpr int Frets = 25;
    static constexpr int DesignWidth = 800;
    static constexpr int DesignHeight = 500;

    explicit FretGeometry(const UserLimits& limits) : m_limits(limits) {}

    // The lines of the active skin's table; set them together with SkinName.
    TextList RectLines;

    // Fills frets 0..last fret of the skin with design values from lines.
    // An unknown skin keeps the table last loaded; reading stops at the end
    // of lines or at a line that is not a decimal integer.
    void LoadFretRects(const TextList& lines);
    // Reloads the design values and scales them to the image size; mirrors
    // them when left-handed. A zero size changes nothing.
    void ScaleFretRects(int width, int height);
    // Mirrors the loaded rectangles left to right within width pixels.
    void MirrorFretRects(int width);
    // The first rectangle containing (x, y), strings first, then frets.
    FretHit HitTestFretboard(int x, int y) const;

    // The rectangle of a string 1..6 and fret 0..24; a zero one outside.
    FretRect rect(int stringNo, int fret) const;
    int lastFret() const { return m_lastFret; }

private:
    const UserLimits& m_limits;
    std::array<std::array<FretRect, Frets>, Strings + 1> m_rects{}; // FretRects[string][fret]
    int m_lastFret = -1; // frets loaded so far; none before the first load
};

} // namespace kelvaro
