/*
 * Turns a handful of numbers per instrument into wire positions, string lines, board edges and hit
 * rectangles, all in design pixels. The two layouts are built once, on first use, and shared as
 * constants. rect() answers from the measured rows where a fret has one and otherwise from
 * modelRect(), which works from wireCentre() and stringY(). tableText() and problems() both go
 * through rect(), so the check sees the same rectangles as the table.
 */
#include "FretboardLayout.h"

#include <cmath>
#include <sstream>

namespace kelvaro::art {

namespace {

FretboardLayout::StringLine line(double y0, double y800, double half, double gauge, bool wound) {
    return {y0, y800, half, gauge, wound};
}

// Edges are inclusive, hence <=: a right edge of 10 and a left edge of 10 share a column and
// overlap, while 10 and 11 merely touch.
bool overlaps(const DesignRect& a, const DesignRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::string describe(std::string_view skin, int stringNo, int fret) {
    std::ostringstream out;
    out << skin << " string " << stringNo << " fret " << fret;
    return out.str();
}

} // namespace

const FretboardLayout& FretboardLayout::classical() {
    static const FretboardLayout layout = [] {
        FretboardLayout l;
        l.m_skin = &classicalSkin();
        l.m_scaleStart = 18.0;
        l.m_scaleLength = 1132.5;
        l.m_perspective = 0.0;
        l.m_wireWidth = 2.4;
        l.m_nutLeft = 13.4;
        l.m_nutRight = 20.4;
        l.m_boardMargin = 9.0;
        // Nylon trebles, silver-wound basses.
        l.m_strings = {
            line(314.35, 308.05, 6.5, 1.45, false), line(330.24, 327.95, 6.5, 1.7, false),
            line(346.47, 345.10, 6.5, 2.0, false),  line(361.62, 363.36, 6.5, 1.8, true),
            line(378.12, 382.47, 6.5, 2.05, true),  line(394.14, 400.47, 6.5, 2.35, true)};
        // Keyed by fret, then strings 1 to 6 as left, top, right, bottom. rect() returns these
        // rows untouched, without its correction for neighbouring strings, so the numbers must
        // satisfy problems() by themselves.
        l.m_measured = {
            {0,
             {{{1, 306, 12, 320},
               {1, 323, 12, 336},
               {1, 339, 12, 352},
               {0, 354, 11, 367},
               {0, 370, 12, 384},
               {1, 387, 11, 400}}}},
            {1,
             {{{22, 308, 77, 320},
               {22, 324, 78, 336},
               {22, 341, 78, 352},
               {22, 356, 78, 368},
               {22, 372, 77, 385},
               {21, 388, 78, 400}}}},
            {12,
             {{{555, 303, 581, 318},
               {554, 321, 581, 334},
               {554, 338, 581, 351},
               {554, 355, 582, 369},
               {554, 373, 581, 389},
               {554, 392, 581, 406}}}},
            {19,
             {{{752, 300, 767, 314},
               {752, 321, 767, 335},
               {753, 338, 767, 352},
               {752, 355, 769, 371},
               {752, 374, 768, 389},
               {752, 392, 767, 406}}}},
        };
        // Needs the scale and perspective set above, since wireCentre() reads them: 18 + 1132.5 *
        // 0.5 = 584.25.
        l.m_bodyJoin = l.wireCentre(12);
        return l;
    }();
    return layout;
}

const FretboardLayout& FretboardLayout::electric() {
    static const FretboardLayout layout = [] {
        FretboardLayout l;
        l.m_skin = &electricSkin();
        l.m_scaleStart = 15.4;
        l.m_scaleLength = 1082.5;
        l.m_perspective = 0.03;
        l.m_wireWidth = 2.2;
        l.m_nutLeft = 16.3;
        l.m_nutRight = 19.6;
        l.m_boardMargin = 7.5;
        // Plain steel trebles, nickel-wound basses.
        l.m_strings = {
            line(319.33, 310.88, 5.5, 0.95, false), line(331.41, 326.90, 5.5, 1.15, false),
            line(343.46, 342.67, 5.5, 1.4, false),  line(355.99, 357.78, 5.5, 1.6, true),
            line(367.58, 373.29, 5.5, 1.9, true),   line(379.72, 388.35, 5.2, 2.2, true)};
        l.m_measured = {
            {0,
             {{{0, 313, 15, 324},
               {0, 326, 15, 335},
               {0, 338, 15, 348},
               {0, 350, 15, 361},
               {1, 362, 15, 373},
               {1, 375, 15, 384}}}},
            {1,
             {{{20, 314, 73, 323},
               {21, 326, 73, 336},
               {21, 338, 73, 348},
               {21, 351, 73, 360},
               {21, 362, 73, 372},
               {20, 375, 73, 384}}}},
            {12,
             {{{519, 308, 545, 319},
               {519, 322, 546, 334},
               {520, 337, 545, 347},
               {520, 352, 544, 362},
               {520, 366, 545, 376},
               {520, 380, 546, 390}}}},
            {22,
             {{{763, 305, 774, 316},
               {763, 321, 774, 332},
               {764, 337, 774, 348},
               {763, 352, 774, 362},
               {763, 367, 774, 378},
               {764, 382, 774, 393}}}},
        };
        l.m_bodyJoin = l.wireCentre(16);
        return l;
    }();
    return layout;
}

// The pointer refers to a shared static layout, so the caller must not delete it.
const FretboardLayout* FretboardLayout::forSkin(const Skin& skin) {
    for (const FretboardLayout* layout : {&classical(), &electric()})
        if (layout->skin() == skin)
            return layout;
    return nullptr;
}

double FretboardLayout::wireCentre(int wire) const {
    const double u = 1.0 - std::pow(2.0, -wire / 12.0);
    return m_scaleStart + m_scaleLength * u / (1.0 + m_perspective * u);
}

double FretboardLayout::stringY(int stringNo, double x) const {
    const StringLine& s = string(stringNo);
    return s.yAtNut + (s.yAt800 - s.yAtNut) * x / DesignWidth;
}

double FretboardLayout::boardTop(double x) const {
    return stringY(1, x) - m_boardMargin;
}
double FretboardLayout::boardBottom(double x) const {
    return stringY(6, x) + m_boardMargin;
}
// Two and a half wire widths past the last wire's centre, which is 6 design pixels on the
// classical board.
double FretboardLayout::boardEnd() const {
    return wireCentre(lastFret()) + m_wireWidth * 2.5;
}

DesignRect FretboardLayout::modelRect(int stringNo, int fret) const {
    DesignRect r;
    if (fret == 0) {
        r.left = 1;
        r.right = static_cast<int>(std::floor(m_nutLeft)) - 1;
    } else {
        // The free space starts at the right edge of the nut or of the previous wire. Rounding
        // inwards leaves at least half a pixel to the wire on either side. Classical fret 2: 82.76
        // + 0.5 rounds up to 84, and 141.56 - 1.2 - 1.5 rounds down to 138.
        const double before = fret == 1 ? m_nutRight : wireCentre(fret - 1) + m_wireWidth / 2;
        r.left = static_cast<int>(std::ceil(before + 0.5));
        r.right = static_cast<int>(std::floor(wireCentre(fret) - m_wireWidth / 2 - 1.5));
    }
    // The inclusive columns 84 to 138 end at x = 139, hence the + 1: the string is sampled at
    // 111.5. For string 1 that gives y = 313.47 and rows 307 to 319, 13 rows for a half height of
    // 6.5.
    const double y = stringY(stringNo, (r.left + r.right + 1) / 2.0);
    const double half = string(stringNo).half;
    r.top = static_cast<int>(std::lround(y - half));
    r.bottom = static_cast<int>(std::lround(y + half)) - 1;
    return r;
}

DesignRect FretboardLayout::rect(int stringNo, int fret) const {
    if (auto it = m_measured.find(fret); it != m_measured.end())
        return it->second.at(static_cast<size_t>(stringNo - 1));
    DesignRect r = modelRect(stringNo, fret);
    // Neighbouring strings may meet but never share a row.
    if (stringNo > 1) {
        // The recursion ends at string 1, so the rectangle above is already corrected. Only the
        // top gives way: if the one above ends at row 319 and this one starts at 318, it starts at
        // 320 instead.
        const DesignRect above = rect(stringNo - 1, fret);
        if (r.top <= above.bottom)
            r.top = above.bottom + 1;
    }
    return r;
}

// No labels are written, so a rectangle is known by its place alone: fret 1, string 3 follows (6 +
// 2) * 4 = 32 earlier numbers.
std::string FretboardLayout::tableText() const {
    std::string text;
    for (int fret = 0; fret <= lastFret(); ++fret)
        for (int s = 1; s <= 6; ++s) {
            const DesignRect r = rect(s, fret);
            for (int v : {r.left, r.top, r.right, r.bottom})
                text += std::to_string(v) + '\n';
        }
    return text;
}

std::vector<std::string> FretboardLayout::problems() const {
    std::vector<std::string> found;
    std::vector<std::pair<DesignRect, std::string>> all;
    for (int fret = 0; fret <= lastFret(); ++fret) {
        for (int s = 1; s <= 6; ++s) {
            const DesignRect r = rect(s, fret);
            const std::string name = describe(m_skin->keyword, s, fret);
            if (r.left < 0 || r.top < 0 || r.right >= DesignWidth || r.bottom >= DesignHeight ||
                r.left > r.right || r.top > r.bottom)
                found.push_back(name + ": outside the design space or empty");
            // The string's drawn line must run inside its rectangle.
            const StringLine& line = string(s);
            // The string is straight, so testing both ends covers everything between. The + 1 on
            // right and bottom turns the last inclusive pixel into its outer edge.
            for (double x : {double(r.left), double(r.right + 1)}) {
                const double y = stringY(s, x);
                if (y - line.gauge / 2 < r.top || y + line.gauge / 2 > r.bottom + 1)
                    found.push_back(name + ": string leaves the rectangle");
            }
            // The wires on both sides stay outside.
            const double wireBefore = fret == 0   ? -1e9
                                      : fret == 1 ? m_nutRight
                                                  : wireCentre(fret - 1) + m_wireWidth / 2;
            // An open string has no wire before it, so -1e9 lets the left test pass, and the nut's
            // left edge takes the place of the wire after.
            const double wireAfter = fret == 0 ? m_nutLeft : wireCentre(fret) - m_wireWidth / 2;
            if (r.left < wireBefore || r.right + 1 > wireAfter)
                found.push_back(name + ": reaches onto a fret wire");
            if (fret > 0 && r.left - rect(s, fret - 1).right - 1 < 2)
                found.push_back(name + ": gap to the previous fret below 2 pixels");
            for (const auto& [other, otherName] : all)
                if (overlaps(r, other))
                    found.push_back(name + ": overlaps " + otherName);
            // Added after the comparison, so a rectangle is not tested against itself and each
            // pair is tested once.
            all.emplace_back(r, name);
        }
    }
    return found;
}

} // namespace kelvaro::art
