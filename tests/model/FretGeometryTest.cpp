/*
 * Checks the rectangles that map strings and frets to pixels of the fretboard image, for the two
 * built-in skins. A table is a flat list of text lines: four numbers per rectangle (left, top,
 * right, bottom), six strings per fret, starting at fret 0. The tests first check the tables
 * themselves, then load them through the fixture and look at scaling, left-handed mirroring, hit
 * testing and the handling of unknown skins or broken lines. The tables are drawn for an image of
 * 800 by 500, so that size must give their numbers back unchanged.
 */
#include "FretGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kelvaro;

namespace {

TextList TableLines(const std::string& skin) {
    return TStringManager::SplitText(BuiltInRectTable(skin), "\r\n");
}

// The main window's way of switching: skin first, then its lines, then load
// and scale.
class FretGeometryTest : public ::testing::Test {
protected:
    void Apply(const std::string& skin, int width = 800, int height = 500) {
        // The geometry was built with these limits earlier and must see the new name, as it
        // decides which table size applies.
        limits.SkinName = skin;
        geometry.RectLines = TableLines(skin);
        geometry.LoadFretRects(geometry.RectLines);
        geometry.ScaleFretRects(width, height);
    }
    UserLimits limits;
    // Must stay below limits: members are built in the order they are declared, and this one takes
    // limits in its constructor.
    FretGeometry geometry{limits};
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double in;
        // The first two values arise when the classical table is scaled by 1.25: 22 becomes 27.5
        // and 306 becomes 382.5. Ordinary rounding would turn the second into 383.
        int out;
    } cases[] = {{27.5, 28},  {382.5, 382}, {0.5, 0},  {1.5, 2},
                 {2.4999, 2}, {2.5001, 3},  {-0.5, 0}, {-1.5, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
}

// Both tables: count, bounds, order, no overlap, a wire gap between frets.
TEST(BuiltInRectTables, AreWellFormed) {
    for (const auto& [skin, last] :
         {std::pair<std::string, int>{"classical", 19}, {"fender", 22}}) {
        SCOPED_TRACE(skin);
        const TextList lines = TableLines(skin);
        // Six strings of four numbers make 24 lines per fret: 480 for classical with frets 0 to
        // 19, 552 for fender with 0 to 22. The loop below relies on it when it reads four lines at
        // a time.
        ASSERT_EQ(lines.size(), size_t(last + 1) * 24);
        std::vector<FretRect> rects;
        for (size_t i = 0; i < lines.size(); i += 4)
            rects.push_back({std::stoi(lines[i]), std::stoi(lines[i + 1]), std::stoi(lines[i + 2]),
                             std::stoi(lines[i + 3])});
        for (size_t i = 0; i < rects.size(); ++i) {
            const FretRect& r = rects[i];
            // Rectangles run through the strings first, then the frets: index 13 is fret 2, string
            // 2.
            const int fret = int(i / 6), stringNo = int(i % 6) + 1;
            SCOPED_TRACE(testing::Message() << "string " << stringNo << " fret " << fret);
            EXPECT_GE(r.left, 0);
            EXPECT_LT(r.right, 800);
            EXPECT_LT(r.left, r.right);
            EXPECT_LT(r.top, r.bottom);
            EXPECT_GE(r.top, 300);
            EXPECT_LE(r.bottom, 407);
            if (stringNo > 1) { // strings run downwards
                // The previous rectangle is the string above on the same fret; for string 1 it
                // would be string 6 of the fret before, hence the condition.
                EXPECT_GT(r.top, rects[i - 1].bottom);
            }
            if (fret > 0) { // at least two pixels of fret wire between frets
                // Both edges belong to a rectangle, hence the minus one. With a right edge at 12
                // and the next left edge at 22, nine pixels lie between.
                EXPECT_GE(r.left - rects[i - 6].right - 1, 2);
            }
            for (size_t j = 0; j < i; ++j) {
                const FretRect& o = rects[j];
                // Shared edge pixels count as an overlap, as a click there would match two
                // rectangles. Comparing with the earlier ones covers each pair once.
                EXPECT_FALSE(r.left <= o.right && o.left <= r.right && r.top <= o.bottom &&
                             o.top <= r.bottom)
                    << "overlaps rectangle " << j;
            }
        }
        // Frets narrow towards the body.
        for (int s = 0; s < 6; ++s)
            for (int fret = 2; fret <= last; ++fret) {
                const FretRect& a = rects[size_t((fret - 1) * 6 + s)];
                const FretRect& b = rects[size_t(fret * 6 + s)];
                // The loop starts at fret 2 because fret 0 is just a narrow strip at the nut, 11
                // wide against 55 for fret 1 on the classical skin. One pixel of growth is
                // allowed, as edges are whole pixels.
                EXPECT_LE(b.right - b.left, a.right - a.left + 1) << "fret " << fret;
            }
    }
}

// Pins first, middle and last frets of both skins to literal numbers, so that a change in a table
// or in the loading order shows up. Within a row the rectangles go from string 1 to string 6.
TEST_F(FretGeometryTest, TellingRowsAtTheDesignSize) {
    const struct {
        const char* skin;
        int fret;
        std::array<FretRect, 6> rects;
    } rows[] = {
        {"classical",
         0,
         {{{1, 306, 12, 320},
           {1, 323, 12, 336},
           {1, 339, 12, 352},
           {0, 354, 11, 367},
           {0, 370, 12, 384},
           {1, 387, 11, 400}}}},
        {"classical",
         1,
         {{{22, 308, 77, 320},
           {22, 324, 78, 336},
           {22, 341, 78, 352},
           {22, 356, 78, 368},
           {22, 372, 77, 385},
           {21, 388, 78, 400}}}},
        {"classical",
         12,
         {{{555, 303, 581, 318},
           {554, 321, 581, 334},
           {554, 338, 581, 351},
           {554, 355, 582, 369},
           {554, 373, 581, 389},
           {554, 392, 581, 406}}}},
        {"classical",
         19,
         {{{752, 300, 767, 314},
           {752, 321, 767, 335},
           {753, 338, 767, 352},
           {752, 355, 769, 371},
           {752, 374, 768, 389},
           {752, 392, 767, 406}}}},
        {"fender",
         0,
         {{{0, 313, 15, 324},
           {0, 326, 15, 335},
           {0, 338, 15, 348},
           {0, 350, 15, 361},
           {1, 362, 15, 373},
           {1, 375, 15, 384}}}},
        {"fender",
         1,
         {{{20, 314, 73, 323},
           {21, 326, 73, 336},
           {21, 338, 73, 348},
           {21, 351, 73, 360},
           {21, 362, 73, 372},
           {20, 375, 73, 384}}}},
        {"fender",
         12,
         {{{519, 308, 545, 319},
           {519, 322, 546, 334},
           {520, 337, 545, 347},
           {520, 352, 544, 362},
           {520, 366, 545, 376},
           {520, 380, 546, 390}}}},
        {"fender",
         22,
         {{{763, 305, 774, 316},
           {763, 321, 774, 332},
           {764, 337, 774, 348},
           {763, 352, 774, 362},
           {763, 367, 774, 378},
           {764, 382, 774, 393}}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.skin << " fret " << row.fret);
        // Reloads the same geometry object, so going from the classical to the fender rows also
        // tests a change of skin.
        Apply(row.skin);
        for (int s = 1; s <= 6; ++s)
            EXPECT_EQ(geometry.rect(s, row.fret), row.rects[size_t(s - 1)]) << "string " << s;
    }
}

TEST_F(FretGeometryTest, ScalesWithHalvesToEvenAndReturnsExactly) {
    Apply("classical", 1000, 625);
    // From 1, 306, 12, 320 times 1.25: 1.25 gives 1, 382.5 goes to the even 382, and 15 and 400
    // are exact.
    EXPECT_EQ(geometry.rect(1, 0), (FretRect{1, 382, 15, 400}));
    EXPECT_EQ(geometry.rect(1, 1), (FretRect{28, 385, 96, 400}));
    // Passes through uneven sizes before returning to 800 by 500. If a resize started from the
    // rounded result of the last one, the errors could pile up and the comparison with the table
    // would fail.
    for (const auto& [w, h] : {std::pair{1237, 773}, {2600, 1625}, {801, 500}, {1000, 625}})
        geometry.ScaleFretRects(w, h);
    geometry.ScaleFretRects(800, 500);
    const TextList lines = TableLines("classical");
    for (int fret = 0; fret <= 19; ++fret)
        for (int s = 1; s <= 6; ++s) {
            // First of the four lines of a rectangle: fret 1, string 1 starts at line index 24.
            const size_t i = size_t((fret * 6 + s - 1) * 4);
            EXPECT_EQ(geometry.rect(s, fret),
                      (FretRect{std::stoi(lines[i]), std::stoi(lines[i + 1]),
                                std::stoi(lines[i + 2]), std::stoi(lines[i + 3])}));
        }
    // A zero size leaves everything as it was.
    geometry.ScaleFretRects(0, 500);
    geometry.ScaleFretRects(800, 0);
    EXPECT_EQ(geometry.rect(1, 1), (FretRect{22, 308, 77, 320}));
}

TEST_F(FretGeometryTest, LeftHandedMirrorsAndMirroringTwiceRestores) {
    // Set before Apply, since the mirroring happens while the table is loaded and scaled.
    limits.LeftHanded = true;
    Apply("classical");
    // An edge x moves to 800 - x and the two sides swap: right edge 12 becomes left edge 788, left
    // edge 1 becomes right edge 799.
    EXPECT_EQ(geometry.rect(1, 0), (FretRect{788, 306, 799, 320}));
    // A hit names the fret first and then the string, the reverse of the arguments of rect. A
    // default FretHit means that nothing was hit.
    EXPECT_EQ(geometry.HitTestFretboard(790, 310), (FretHit{0, 1}));
    EXPECT_EQ(geometry.HitTestFretboard(5, 310), FretHit{});
    geometry.MirrorFretRects(800);
    EXPECT_EQ(geometry.rect(1, 0), (FretRect{1, 306, 12, 320}));
    geometry.MirrorFretRects(800);
    EXPECT_EQ(geometry.rect(1, 0), (FretRect{788, 306, 799, 320}));
}

TEST_F(FretGeometryTest, HitTestEdgesWiresAndSurroundings) {
    Apply("classical");
    // The four edge cases sit exactly on the borders of fret 1, string 1, which is 22, 308, 77,
    // 320, so borders count as inside. The misses lie in gaps of the table: y 322, for example,
    // falls between string 1 ending at 320 and string 2 starting at 324.
    const struct {
        const char* name;
        int x, y;
        FretHit hit;
    } cases[] = {
        {"left edge", 22, 314, {1, 1}},
        {"right edge", 77, 314, {1, 1}},
        {"top edge", 50, 308, {1, 1}},
        {"bottom edge", 50, 320, {1, 1}},
        {"corner", 767, 314, {19, 1}},
        {"low E at fret 12", 570, 400, {12, 6}},
        {"fret wire 1", 80, 314, {}},
        {"fret wire 11", 550, 330, {}},
        {"nut", 17, 330, {}},
        {"between strings", 50, 322, {}},
        {"black above the neck", 300, 100, {}},
        {"beyond the last fret", 790, 350, {}},
        {"outside the image", -5, 314, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(geometry.HitTestFretboard(c.x, c.y), c.hit);
    }
}

TEST_F(FretGeometryTest, NoFretAboveTheSkinsLast) {
    Apply("fender");
    EXPECT_EQ(geometry.HitTestFretboard(768, 310), (FretHit{22, 1}));
    Apply("classical");
    // Sweeps the full width over a band reaching beyond the strings on both sides. Fender's frets
    // 20 to 22 are still in memory from the load before and must not answer for the classical
    // skin.
    for (int x = 0; x < 800; ++x)
        for (int y = 280; y < 420; ++y)
            ASSERT_LE(geometry.HitTestFretboard(x, y).fret, 19) << x << "," << y;
    EXPECT_EQ(geometry.lastFret(), 19);
    // The fender rows beyond fret 19 survive a resize untouched.
    const FretRect before = geometry.rect(1, 22);
    geometry.ScaleFretRects(1600, 1000);
    EXPECT_EQ(geometry.rect(1, 22), before);
}

TEST_F(FretGeometryTest, UnknownSkinNeverReadsOrWritesPastTheTables) {
    Apply("fender");
    const FretRect fret22 = geometry.rect(1, 22);
    limits.SkinName = "mandolin";
    geometry.ScaleFretRects(1000, 625); // keeps the fender table, scaled once
    EXPECT_EQ(geometry.lastFret(), 22);
    // The expected edges are worked out from the values at design size with a single factor of
    // 1.25, so left edge 763 becomes 953.75 and then 954. Scaling twice would give other numbers.
    EXPECT_EQ(geometry.rect(1, 22),
              (FretRect{RoundHalfEven(fret22.left * 1.25), RoundHalfEven(fret22.top * 1.25),
                        RoundHalfEven(fret22.right * 1.25), RoundHalfEven(fret22.bottom * 1.25)}));
    // Short or broken lines stop the load where they fail.
    limits.SkinName = "fender";
    // One complete rectangle, then a second that breaks at its second number. The first must be
    // kept.
    TextList shortLines = {"9", "300", "14", "310", "1", "oops"};
    geometry.LoadFretRects(shortLines);
    // Loading stores the numbers as they stand, although the last scaling was to 1000 by 625; a
    // separate call to ScaleFretRects applies the size.
    EXPECT_EQ(geometry.rect(1, 0), (FretRect{9, 300, 14, 310}));
    // An unknown skin before any table was loaded does nothing at all.
    UserLimits fresh;
    fresh.SkinName = "banjo";
    FretGeometry empty(fresh);
    empty.LoadFretRects(TableLines("fender"));
    EXPECT_EQ(empty.HitTestFretboard(50, 318), FretHit{});
    // String 7 and fret 25 lie outside the table and give an empty rectangle.
    EXPECT_EQ(empty.rect(7, 0), FretRect{});
    EXPECT_EQ(empty.rect(1, 25), FretRect{});
}

} // namespace
