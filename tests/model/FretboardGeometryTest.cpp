/*
 * Checks how the string and fret cells of a fretboard picture become pixel rectangles in a view,
 * and how a pixel leads back to its cell. The tests build a geometry from a skin, a view size and
 * a hand, then compare its rectangles and hits with pixel values worked out by hand. The design
 * tables, drawn for 800 by 500, are the fixed source. Size, hand and skin are state that can
 * change later, and results must follow their current values alone.
 */
#include "model/FretboardGeometry.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace kelvaro;

namespace {

// A geometry of skin at a view size.
FretboardGeometry sized(const Skin& skin, int width, int height, bool leftHanded = false) {
    FretboardGeometry geometry(skin);
    geometry.setSize(width, height);
    geometry.setLeftHanded(leftHanded);
    return geometry;
}

// The order is fret by fret with the strings inside: on six strings, index 7 is fret 1, string 2.
// The overlap message prints these indexes and the resizing test compares whole lists.
std::vector<FretRect> allRects(const FretboardGeometry& g) {
    std::vector<FretRect> rects;
    for (int fret = 0; fret <= g.lastFret(); ++fret)
        for (int s = 1; s <= g.strings(); ++s)
            rects.push_back(g.rect({s, fret}));
    return rects;
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // Exact halves tell this apart from rounding half up, which would turn 382.5 into 383 and -1.5
    // into -1. The values on either side of 2.5 show that parity matters only at the half itself.
    const struct {
        double in;
        int out;
    } cases[] = {{27.5, 28},  {382.5, 382}, {0.5, 0},  {1.5, 2},
                 {2.4999, 2}, {2.5001, 3},  {-0.5, 0}, {-1.5, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(roundHalfEven(c.in), c.out);
    }
}

// Both built-in tables: every position of the skin inside the design space,
// strings running downwards, no overlap, a fret wire between frets.
TEST(FretboardGeometry, BuiltInTablesAreWellFormed) {
    for (const Skin* skin : {&classicalSkin(), &electricSkin()}) {
        SCOPED_TRACE(skin->keyword);
        const FretboardGeometry g = sized(*skin, 800, 500);
        for (int fret = 0; fret <= skin->lastFret; ++fret)
            for (int s = 1; s <= 6; ++s) {
                SCOPED_TRACE(testing::Message() << "string " << s << " fret " << fret);
                const FretRect r = g.designRect({s, fret});
                EXPECT_EQ(g.rect({s, fret}), r) << "the design size is the identity";
                EXPECT_GE(r.left, 0);
                EXPECT_LT(r.right, 800);
                EXPECT_LT(r.left, r.right);
                EXPECT_LT(r.top, r.bottom);
                EXPECT_GE(r.top, 300);
                EXPECT_LE(r.bottom, 407);
                if (s > 1) {
                    EXPECT_GT(r.top, g.designRect({s - 1, fret}).bottom);
                }
                if (fret > 0) { // at least two pixels of fret wire between frets
                    // Edges are inclusive, so the columns between two cells number left - right -
                    // 1. Classical string 1 has its open cell end at 12 and fret 1 begin at 22,
                    // which leaves 9.
                    EXPECT_GE(r.left - g.designRect({s, fret - 1}).right - 1, 2);
                }
            }
        const std::vector<FretRect> rects = allRects(g);
        // Keeping j below i compares each pair once and no rectangle with itself. As edges are
        // inclusive, a single shared pixel already counts as overlap.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = 0; j < i; ++j) {
                const FretRect& a = rects[i];
                const FretRect& b = rects[j];
                EXPECT_FALSE(a.left <= b.right && b.left <= a.right && a.top <= b.bottom &&
                             b.top <= a.bottom)
                    << "rectangles " << i << " and " << j << " overlap";
            }
    }
}

TEST(FretboardGeometry, ScalesEachEdgeFromTheDesignWithHalvesToEven) {
    const struct {
        const char* behaviour;
        int width, height;
        Position position;
        FretRect expected;
    } cases[] = {
        // classical string 1 fret 0 is {1, 306, 12, 320}; fret 1 {22, 308, 77, 320}
        {"x 1.25: 382.5 rounds to 382", 1000, 625, {1, 0}, {1, 382, 15, 400}},
        {"x 1.25: 27.5 rounds to 28", 1000, 625, {1, 1}, {28, 385, 96, 400}},
        {"x 2: exact", 1600, 1000, {1, 1}, {44, 616, 154, 640}},
        {"x 0.5: 38.5 rounds to 38", 400, 250, {1, 1}, {11, 154, 38, 160}},
        {"only the width grows", 1600, 500, {1, 1}, {44, 308, 154, 320}},
    };
    // Left and right scale by width / 800, top and bottom by height / 500, and each is rounded
    // alone. At width 1000, fret 1's right edge 77 becomes 96.25 and rounds to 96.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(sized(classicalSkin(), c.width, c.height).rect(c.position), c.expected);
    }
}

TEST(FretboardGeometry, ResizingNeverAccumulatesRounding) {
    FretboardGeometry g = sized(classicalSkin(), 800, 500);
    const std::vector<FretRect> design = allRects(g);
    // Scaling from the previous size instead of the design would lose pixels for good: at width
    // 333 a left edge of 1 becomes 0.42 and rounds to 0, which no later size could bring back.
    for (const auto& [w, h] : {std::pair{1237, 773}, {2600, 1625}, {801, 500}, {333, 217}})
        g.setSize(w, h);
    g.setSize(800, 500);
    EXPECT_EQ(allRects(g), design);
}

TEST(FretboardGeometry, LeftHandedMirrorsAboutTheWidth) {
    FretboardGeometry g = sized(classicalSkin(), 800, 500, true);
    // The edges swap roles so that left stays below right: the new left is 800 - 12 = 788 and the
    // new right is 800 - 1 = 799.
    EXPECT_EQ(g.rect({1, 0}), (FretRect{788, 306, 799, 320}));
    EXPECT_EQ(g.designRect({1, 0}), (FretRect{1, 306, 12, 320})) << "design is never mirrored";
    EXPECT_EQ(g.hitTest(790, 310), (Position{1, 0}));
    EXPECT_EQ(g.hitTest(5, 310), std::nullopt);
    // A resize mirrors about the new width.
    g.setSize(1000, 625);
    // Rounding comes before mirroring: 1 and 12 scale to 1 and 15, which then mirror to 999 and
    // 985.
    EXPECT_EQ(g.rect({1, 0}), (FretRect{1000 - 15, 382, 1000 - 1, 400}));
    // The flag is a state, not a toggle.
    g.setLeftHanded(true);
    EXPECT_EQ(g.rect({1, 0}).left, 985);
    g.setLeftHanded(false);
    EXPECT_EQ(g.rect({1, 0}), (FretRect{1, 382, 15, 400}));
}

TEST(FretboardGeometry, HitTestFindsEdgesAndNothingBetweenRectangles) {
    const FretboardGeometry g = sized(classicalSkin(), 800, 500);
    // The first four rows touch each edge of string 1 fret 1, {22, 308, 77, 320}, whose edge
    // pixels belong to it. The nut row's x of 17 falls between the open cell's 12 and fret 1's 22.
    const struct {
        const char* name;
        int x, y;
        std::optional<Position> hit;
    } cases[] = {
        {"left edge", 22, 314, Position{1, 1}},
        {"right edge", 77, 314, Position{1, 1}},
        {"top edge", 50, 308, Position{1, 1}},
        {"bottom edge", 50, 320, Position{1, 1}},
        {"last fret's corner", 767, 314, Position{1, 19}},
        {"low E at fret 12", 570, 400, Position{6, 12}},
        {"fret wire after fret 1", 80, 314, std::nullopt},
        {"fret wire after fret 11", 550, 330, std::nullopt},
        {"the nut", 17, 330, std::nullopt},
        {"between strings 1 and 2", 50, 322, std::nullopt},
        {"black above the neck", 300, 100, std::nullopt},
        {"beyond the last fret", 790, 350, std::nullopt},
        {"left of the view", -5, 314, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.hitTest(c.x, c.y), c.hit);
    }
    // Every pixel of a rectangle hits its own position, scaled and mirrored.
    for (const bool left : {false, true}) {
        const FretboardGeometry big = sized(classicalSkin(), 1237, 773, left);
        for (const Position p : {Position{1, 0}, Position{3, 7}, Position{6, 19}}) {
            const FretRect r = big.rect(p);
            for (int x = r.left; x <= r.right; ++x)
                for (int y = r.top; y <= r.bottom; ++y)
                    ASSERT_EQ(big.hitTest(x, y), p) << x << "," << y << " left " << left;
        }
    }
    // With inclusive edges all scaled to 0, a plain containment check would find pixel (0, 0)
    // inside a cell, so an empty view needs its own answer.
    EXPECT_EQ(sized(classicalSkin(), 0, 0).hitTest(0, 0), std::nullopt);
}

TEST(FretboardGeometry, SkinSwitchBringsItsOwnFrets) {
    FretboardGeometry g = sized(electricSkin(), 800, 500);
    EXPECT_EQ(g.rect({1, 22}), (FretRect{763, 305, 774, 316}));
    EXPECT_EQ(g.hitTest(768, 310), (Position{1, 22}));
    // The view size survives the switch: the classical cells below come out at their 800 by 500
    // values with no further setSize.
    g.setSkin(classicalSkin());
    EXPECT_EQ(g.skin(), classicalSkin());
    EXPECT_EQ(g.rect({1, 22}), FretRect{});
    EXPECT_EQ(g.rect({1, 1}), (FretRect{22, 308, 77, 320}));
    // The sweep covers the whole band of the neck, so a cell left over from the 22-fret skin would
    // show up as a hit above fret 19.
    for (int x = 0; x < 800; ++x)
        for (int y = 280; y < 420; ++y) {
            const std::optional<Position> hit = g.hitTest(x, y);
            ASSERT_TRUE(!hit || hit->fret <= 19) << x << "," << y;
        }
    // Positions off the board have no rectangle.
    EXPECT_EQ(g.rect({7, 0}), FretRect{});
    // Strings count from 1, so 0 is as far off the board as 7. Such positions give the default
    // rectangle and must not index the table.
    EXPECT_EQ(g.rect({0, 3}), FretRect{});
    EXPECT_EQ(g.rect({1, 25}), FretRect{});
}

} // namespace
