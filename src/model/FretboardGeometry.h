#pragma once

#include "model/Position.h"
#include "model/Skin.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kelvaro {

// One rectangle with inclusive edges.
struct FretRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const FretRect&, const FretRect&) = default;
};

// Rounds to the nearest integer, an exact half to the even neighbour.
std::int32_t roundHalfEven(double value);

// Where every position of a skin lies on the fretboard view: the one
// transform that painting, hit testing and the marker all read. The skin's
// design rectangles (800 x 500 space) are scaled to the view's size, each
// edge rounded from the design value so rounding never accumulates, and
// mirrored about the view's width when the fretboard is left-handed; the
// picture is drawn over the same width and height, mirrored by the same flag.
class FretboardGeometry {
public:
    explicit FretboardGeometry(const Skin& skin = classicalSkin());

    void setSkin(const Skin& skin);
    void setSize(int width, int height);
    void setLeftHanded(bool leftHanded);

    const Skin& skin() const { return *m_skin; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool leftHanded() const { return m_leftHanded; }

    // A position's rectangle in design pixels (never mirrored) and in the
    // view's pixels; a zero rectangle for positions the skin does not have.
    FretRect designRect(Position position) const;
    FretRect rect(Position position) const;
    // The first position whose rectangle holds (x, y): strings first, then
    // frets; nothing between the rectangles.
    std::optional<Position> hitTest(int x, int y) const;

private:
    void loadDesignRects();
    void scale();

    const Skin* m_skin;
    int m_width = 0;
    int m_height = 0;
    bool m_leftHanded = false;
    using Table = std::array<std::array<FretRect, Position::Frets>, Position::Strings>;
    Table m_design{};
    Table m_scaled{};
};

} // namespace kelvaro
