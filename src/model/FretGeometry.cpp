/*
 * Reads a skin's rectangle table, fits it to the size of the fretboard image and finds the string
 * and fret under a point. Scaling reloads the design values, multiplies them and then mirrors them
 * for the left hand, all in the one table that hit tests read. The skin name and RectLines
 * therefore have to match before ScaleFretRects() is called, and hit tests answer for the last
 * size given.
 */
#include "FretGeometry.h"

#include <charconv>
#include <cmath>

namespace kelvaro {

namespace data {
extern const std::string_view ClassicalRectsText;
extern const std::string_view FenderRectsText;
} // namespace data

namespace {
int KnownLastFret(const std::string& skin) {
    if (skin == "classical")
        return 19;
    if (skin == "fender")
        return 22;
    return -1;
}

bool ParseInt(const std::string& line, std::int32_t& value) {
    const char* end = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(line.data(), end, value);
    // The whole line must be the number: a trailing space or carriage return makes it fail.
    return ec == std::errc() && ptr == end && !line.empty();
}
} // namespace

std::string_view BuiltInRectTable(const std::string& skin) {
    if (skin == "classical")
        return data::ClassicalRectsText;
    if (skin == "fender")
        return data::FenderRectsText;
    return {};
}

std::int32_t RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = down;
    // 2.5 becomes 2 and 3.5 becomes 4. Since floor goes downwards, negative halves follow the same
    // rule: -2.5 becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        result = down + 1.0;
    return static_cast<std::int32_t>(result);
}

void FretGeometry::LoadFretRects(const TextList& lines) {
    const int known = KnownLastFret(m_limits.SkinName);
    const int last = known >= 0 ? known : m_lastFret;
    // An unknown skin before any table was loaded: there is no fret range to fill.
    if (last < 0)
        return;
    m_lastFret = last;
    size_t line = 0;
    for (int fret = 0; fret <= last; ++fret) {
        for (int s = 1; s <= Strings; ++s) {
            FretRect& r = m_rects[s][fret];
            // The table runs fret by fret, six strings each, four edges per string in this order.
            // Fret 1 of string 2 thus starts at index (1 * 6 + 1) * 4 = 28, and the 20 frets of
            // the classical skin take 480 lines.
            for (std::int32_t* edge : {&r.left, &r.top, &r.right, &r.bottom}) {
                if (line >= lines.size() || !ParseInt(lines[line], *edge))
                    return;
                ++line;
            }
        }
    }
}

void FretGeometry::ScaleFretRects(int width, int height) {
    if (width == 0 || height == 0)
        return;
    const double fx = width / double(DesignWidth);
    const double fy = height / double(DesignHeight);
    LoadFretRects(RectLines);
    // Only the loaded frets: entries beyond are another skin's leftovers and
    // would otherwise grow with every resize.
    for (int s = 1; s <= Strings; ++s)
        for (int fret = 0; fret <= m_lastFret; ++fret) {
            FretRect& r = m_rects[s][fret];
            // At a width of 1000 the factor is 1.25, so a left edge of 50 becomes 62.5 and rounds
            // to 62.
            r = {RoundHalfEven(r.left * fx), RoundHalfEven(r.top * fy), RoundHalfEven(r.right * fx),
                 RoundHalfEven(r.bottom * fy)};
        }
    // Comes after scaling because width is in image pixels, not design ones.
    if (m_limits.LeftHanded)
        MirrorFretRects(width);
}

void FretGeometry::MirrorFretRects(int width) {
    for (int s = 1; s <= Strings; ++s)
        for (int fret = 0; fret <= m_lastFret; ++fret) {
            FretRect& r = m_rects[s][fret];
            const std::int32_t left = r.left;
            // The edges trade places so that left stays the smaller one: in a width of 800, 100 to
            // 140 becomes 660 to 700. Mirroring twice with the same width restores the rectangle.
            r.left = width - r.right;
            r.right = width - left;
        }
}

FretHit FretGeometry::HitTestFretboard(int x, int y) const {
    for (int s = 1; s <= Strings; ++s)
        for (int fret = 0; fret <= m_lastFret; ++fret) {
            const FretRect& r = m_rects[s][fret];
            // With inclusive edges, neighbours can share a border pixel; it goes to the lower
            // string number, then to the lower fret, mirrored or not.
            if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
                return {fret, s};
        }
    return {};
}

FretRect FretGeometry::rect(int stringNo, int fret) const {
    // Row 0 exists in the array only so that strings can be indexed from 1, so string 0 is refused
    // like the others out of range.
    if (stringNo < 1 || stringNo > Strings || fret < 0 || fret >= Frets)
        return {};
    return m_rects[stringNo][fret];
}

} // namespace kelvaro
