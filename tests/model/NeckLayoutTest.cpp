/*
 * Checks necks that are computed from an instrument instead of taken from a picture, and the
 * geometry that serves both kinds. NeckLayout gives wires, strings, inlays and gauges in
 * fractional right-handed coordinates; FretboardGeometry turns them into inclusive pixel
 * rectangles, mirrors them for the left hand and answers hit tests. The tests first check the
 * layout's proportions, then hold the rectangles against it, and last cover the choice between
 * picture and drawn neck, and the capo.
 */
#include "model/NeckLayout.h"
#include "model/FretboardGeometry.h"
#include "model/InstrumentPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace kelvaro;

namespace {

// The fret count keeps the choice's default, so tests that need a shorter neck build their own
// InstrumentChoice.
Instrument preset(const std::string& keyword, int capo = 0) {
    InstrumentChoice choice;
    choice.preset = keyword;
    choice.capo = capo;
    return makeInstrument(choice);
}

// The skin matters only where the instrument uses a picture; a drawn neck takes its shape from the
// instrument and the view size.
FretboardGeometry sized(const Instrument& instrument, int width, int height, bool leftHanded,
                        const Skin& skin = classicalSkin()) {
    FretboardGeometry g(skin, instrument);
    g.setSize(width, height);
    g.setLeftHanded(leftHanded);
    return g;
}

// The comparisons include equality because edges are inclusive: rectangles ending and starting on
// the same pixel overlap.
bool overlap(const FretRect& a, const FretRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

TEST(NeckLayout, FretsFollowTheEqualTemperedRule) {
    for (const char* keyword : {"bass4", "guitar7", "ukulele"}) {
        SCOPED_TRACE(keyword);
        // Wire n stands at nutRight + scaleLength * (1 - 2^(-n/12)). At n = 12 the power is one
        // half, which puts that wire midway along the string.
        const NeckLayout l(preset(keyword), 1000, 625);
        // The twelfth fret halves the string.
        EXPECT_NEAR(l.wireX(12), l.nutRight() + l.scaleLength() / 2, 1e-9);
        EXPECT_DOUBLE_EQ(l.wireX(0), l.nutRight());
        double gap = l.wireX(1) - l.wireX(0);
        for (int n = 2; n <= l.lastFret(); ++n) {
            const double next = l.wireX(n) - l.wireX(n - 1);
            // Each gap is the one before times 2^(-1/12), about 0.944. Comparing neighbours checks
            // the rule at every fret without needing the scale length.
            EXPECT_NEAR(next / gap, std::pow(2.0, -1.0 / 12), 1e-9) << "fret " << n;
            gap = next;
        }
        // The last fret and the end of the board lie inside the view.
        EXPECT_LT(l.boardEnd(), l.width());
        // This lower bound keeps the neck from shrinking into a corner: at width 1000 the last
        // wire must lie beyond 600.
        EXPECT_GT(l.wireX(l.lastFret()), l.width() * 0.6);
    }
}

TEST(NeckLayout, StringsRunDownwardsAndSpreadTowardsTheBody) {
    for (const char* keyword : {"bass4", "bass6", "guitar8", "ukulele-low-g"}) {
        SCOPED_TRACE(keyword);
        const NeckLayout l(preset(keyword), 800, 500);
        // The last wire stands for the body end. Spacing, string heights and board edges all
        // depend on x, so comparisons between them must use the same x.
        const double body = l.wireX(l.lastFret());
        EXPECT_GT(l.spacing(body), l.spacing(l.nutRight()) * 1.1);
        for (int s = 2; s <= l.strings(); ++s)
            EXPECT_GT(l.stringY(s, body), l.stringY(s - 1, body));
        EXPECT_LT(l.boardTop(body), l.stringY(1, body));
        EXPECT_GT(l.boardBottom(body), l.stringY(l.strings(), body));
    }
    // A bass has fewer, much thicker strings, further apart, than a guitar.
    const NeckLayout bass(preset("bass4"), 800, 500), guitar(preset("guitar7"), 800, 500);
    EXPECT_GT(bass.spacing(400), guitar.spacing(400) * 1.5);
    // Strings 4 and 7 are the highest-numbered, thickest strings of their necks, so this compares
    // like with like.
    EXPECT_GT(bass.gauge(4), guitar.gauge(7) * 1.5);
    EXPECT_TRUE(bass.wound(1));
    EXPECT_FALSE(guitar.wound(1));
    EXPECT_GT(guitar.gauge(7), guitar.gauge(1));
}

TEST(NeckLayout, InlaysSitBetweenTheirWiresAndOffTheStrings) {
    for (const char* keyword : {"bass5", "guitar7", "guitar8", "ukulele"}) {
        SCOPED_TRACE(keyword);
        const NeckLayout l(preset(keyword), 800, 500);
        int twelfth = 0;
        for (const NeckLayout::Inlay& dot : l.inlays()) {
            // Fret n's cell lies between wires n - 1 and n, and the radius is included so that the
            // whole dot, not just its centre, clears both wires.
            EXPECT_GT(dot.x - dot.radius, l.wireX(dot.fret - 1));
            EXPECT_LT(dot.x + dot.radius, l.wireX(dot.fret));
            // The factor lets a dot reach under a string by up to a tenth of its radius: with a
            // radius of 5, the centre must be more than 4.5 away.
            for (int s = 1; s <= l.strings(); ++s)
                EXPECT_GT(std::abs(dot.y - l.stringY(s, dot.x)), dot.radius * 0.9)
                    << "fret " << dot.fret << " under string " << s;
            // The comparison adds 1 for each dot at fret 12, which carries a pair.
            twelfth += dot.fret == 12;
        }
        EXPECT_EQ(twelfth, 2);
    }
}

// The property hit testing promises painting: each position's rectangle
// holds its own string between its wires, no two rectangles overlap, and the
// middle of each hits its own position, in either hand and at any size.
TEST(DrawnNeckGeometry, HitTestingAgreesWithTheRectanglesForEveryNeck) {
    const struct {
        const char* keyword;
        int strings;
    } necks[] = {{"ukulele", 4}, {"bass4", 4}, {"bass6", 6}, {"guitar7", 7}, {"guitar8", 8}};
    for (const auto& neck : necks)
        for (const auto& [w, h] : {std::pair{800, 500}, {1920, 1160}, {611, 397}})
            for (const bool left : {false, true}) {
                SCOPED_TRACE(testing::Message() << neck.keyword << " " << w << "x" << h
                                                << (left ? " left-handed" : ""));
                const FretboardGeometry g = sized(preset(neck.keyword), w, h, left);
                ASSERT_TRUE(g.drawn());
                ASSERT_EQ(g.strings(), neck.strings);
                const std::vector<Position> all = g.positions();
                // The + 1 counts the open strings. Without a capo no position is left out, so the
                // list is the full grid.
                ASSERT_EQ(all.size(), std::size_t(neck.strings * (g.lastFret() + 1)));
                std::vector<FretRect> rects;
                for (const Position p : all) {
                    const FretRect r = g.rect(p);
                    ASSERT_NE(r, FretRect{}) << p.string << "/" << p.fret;
                    EXPECT_GE(r.left, 0);
                    EXPECT_LT(r.right, w);
                    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
                    EXPECT_EQ(g.hitTest(cx, cy), p);
                    // The string runs through its rectangle.
                    const double x = left ? w - 1 - cx + 0.5 : cx + 0.5;
                    const double y = g.neck().stringY(p.string, x);
                    // The bottom pixel row covers the span from bottom to bottom + 1, hence the +
                    // 1 when comparing with a fractional height.
                    EXPECT_TRUE(r.top <= y && y <= r.bottom + 1) << p.string << "/" << p.fret;
                    // Fretted positions lie between their wires, clear of them.
                    if (p.fret > 0) {
                        const double half = g.neck().wireWidth() / 2;
                        // These are the cell's outer limits as right-handed fractions, where
                        // pixels left to right cover left up to right + 1. A mirrored cell of 700
                        // to 719 at width 800 gives 80 and 100.
                        const double from = left ? w - r.right - 1 : r.left;
                        const double to = left ? w - r.left : r.right + 1;
                        // Wire 0 is the nut's right edge, not a wire with a width, so fret 1 may
                        // begin right at it. Later frets must keep half a wire away.
                        EXPECT_GE(from,
                                  g.neck().wireX(p.fret - 1) + (p.fret > 1 ? half : 0) - 1e-6);
                        EXPECT_LE(to, g.neck().wireX(p.fret) - half + 1e-6);
                    }
                    // The rectangle joins the list only after this loop, so it is never compared
                    // with itself and each pair is met once.
                    for (const FretRect& other : rects)
                        ASSERT_FALSE(overlap(r, other)) << p.string << "/" << p.fret;
                    rects.push_back(r);
                }
                // Left-handed is the right-handed neck mirrored pixel for pixel.
                if (left) {
                    const FretboardGeometry right = sized(preset(neck.keyword), w, h, false);
                    const FretRect a = right.rect({1, 5}), b = g.rect({1, 5});
                    // Drawn necks mirror column x to w - 1 - x, so column 0 becomes the last one.
                    // Picture skins mirror to width - x instead, so the two kinds cannot share
                    // expected values.
                    EXPECT_EQ(b, (FretRect{w - 1 - a.right, a.top, w - 1 - a.left, a.bottom}));
                }
            }
}

TEST(DrawnNeckGeometry, WiresTheNutAndTheDarkAroundHitNothing) {
    const FretboardGeometry g = sized(preset("bass5"), 800, 500, false);
    const NeckLayout& l = g.neck();
    // The height lies on string 3, so the misses at the wires and the nut come from x and not from
    // falling between strings.
    const int y = static_cast<int>(l.stringY(3, 300));
    for (int n = 1; n <= l.lastFret(); ++n)
        EXPECT_EQ(g.hitTest(static_cast<int>(std::floor(l.wireX(n))), y), std::nullopt) << n;
    // Two pixels right of nutLeft is on the nut itself. The open string's cell lies to its left,
    // which is why x = 2 hits fret 0 below.
    EXPECT_EQ(g.hitTest(static_cast<int>(l.nutLeft() + 2), y), std::nullopt);
    EXPECT_EQ(g.hitTest(400, 100), std::nullopt);
    EXPECT_EQ(g.hitTest(799, y), std::nullopt) << "past the end of the board";
    EXPECT_EQ(g.hitTest(2, y), (Position{3, 0}));
}

TEST(FretboardGeometry, SixStringGuitarsKeepThePicturesWhateverTheirTuning) {
    for (const char* keyword : {"guitar", "guitar-drop-d", "guitar-dadgad"}) {
        SCOPED_TRACE(keyword);
        const FretboardGeometry standard =
            sized(Instrument::standardGuitar(), 1000, 625, false, electricSkin());
        const FretboardGeometry tuned = sized(preset(keyword), 1000, 625, false, electricSkin());
        // Tuning changes pitches but not the picture: the same cells must come back at the same
        // pixels.
        EXPECT_FALSE(tuned.drawn());
        EXPECT_EQ(tuned.lastFret(), 22);
        for (const Position p : {Position{1, 0}, Position{6, 22}, Position{3, 12}})
            EXPECT_EQ(tuned.rect(p), standard.rect(p));
    }
    // A guitar with fewer frets than the picture ends at its own last fret.
    InstrumentChoice short12;
    // The last fret is the smaller of the instrument's and the picture's, here 12 against 22.
    // Cells up to it keep their places; the neck is cut short, not stretched.
    short12.frets = 12;
    const FretboardGeometry shortNeck =
        sized(makeInstrument(short12), 1000, 625, false, electricSkin());
    EXPECT_EQ(shortNeck.lastFret(), 12);
    EXPECT_EQ(shortNeck.rect({6, 12}),
              sized(Instrument::standardGuitar(), 1000, 625, false, electricSkin()).rect({6, 12}));
    EXPECT_EQ(shortNeck.rect({1, 13}), FretRect{});
    EXPECT_EQ(shortNeck.positions().size(), 6u * 13u);
    // A drawn neck reaches as far as the instrument's frets.
    EXPECT_EQ(sized(preset("bass5"), 800, 500, false).lastFret(), 24);
    // Six strings alone do not select a picture: the six-string bass is drawn.
    EXPECT_TRUE(sized(preset("bass6"), 800, 500, false).drawn());
}

// Positions below the capo are neither shown nor hit; the capo's own fret
// reads as the open string, and its bar stands in that fret's cell against
// the wire, across every string, on pictures and drawn necks alike.
TEST(FretboardGeometry, CapoStandsAtItsFretAndHidesThePositionsBelowIt) {
    const struct {
        const char* keyword;
        int capo;
    } cases[] = {{"guitar", 3}, {"guitar7", 5}, {"bass4", 1}, {"ukulele", 2}};
    for (const auto& c : cases)
        for (const bool left : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << c.keyword << " capo " << c.capo << (left ? " left" : ""));
            const FretboardGeometry g = sized(preset(c.keyword, c.capo), 1000, 625, left);
            for (int s = 1; s <= g.strings(); ++s)
                for (int fret = 0; fret < c.capo; ++fret) {
                    // Three views of the same rule must agree: has, rect and, in the sweep below,
                    // hitTest. If one ignored the capo, a hidden position could still be shown or
                    // clicked.
                    EXPECT_FALSE(g.has({s, fret}));
                    EXPECT_EQ(g.rect({s, fret}), FretRect{});
                }
            for (int x = 0; x < 1000; x += 2)
                for (int y = 300; y < 560; y += 5) {
                    const std::optional<Position> hit = g.hitTest(x, y);
                    ASSERT_TRUE(!hit || hit->fret >= c.capo) << x << "," << y;
                }
            const FretRect bar = g.capoRect();
            ASSERT_NE(bar, FretRect{});
            const FretRect first = g.rect({1, c.capo}), last = g.rect({g.strings(), c.capo});
            EXPECT_GE(bar.left, first.left);
            EXPECT_LE(bar.right, first.right);
            // The bar must stick out past the cells of the first and last strings, so that it
            // visibly presses them all.
            EXPECT_LT(bar.top, first.top);
            EXPECT_GT(bar.bottom, last.bottom);
            // Against the wire, on the body's side of the cell.
            const int middle = (first.left + first.right) / 2;
            // The wire a finger presses against is on the body side, which is right in a
            // right-handed view and left in a mirrored one, so the bar must lie wholly in that
            // half of the cell.
            EXPECT_TRUE(left ? bar.right < middle : bar.left > middle);
            EXPECT_EQ(g.positions().front(), (Position{1, c.capo}));
        }
    // Without a capo the bar is the default rectangle, so callers can test for it before painting.
    EXPECT_EQ(sized(preset("bass4"), 800, 500, false).capoRect(), FretRect{});
}

} // namespace
