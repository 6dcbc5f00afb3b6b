#include "model/FretboardGeometry.h"

#include "model/DesignSize.h"
#include "model/FretRange.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace kelvaro {

namespace {
bool readInteger(std::string_view line, std::int32_t& value) {
    const char* end = line.data() + line.size();
    const auto [ptr, ec] = std::from_chars(line.data(), end, value);
    return ec == std::errc() && ptr == end && !line.empty();
}

// The next line of text from pos, without its line end.
std::string_view nextLine(std::string_view text, std::size_t& pos) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    pos = end + 1;
    return line;
}

// The skins' tables hold the six strings of a guitar.
constexpr int PictureStrings = 6;
} // namespace

std::int32_t roundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        result = down + 1.0;
    return static_cast<std::int32_t>(result);
}

FretboardGeometry::FretboardGeometry(const Skin& skin, const Instrument& instrument)
    : m_skin(&skin), m_instrument(instrument) {
    loadDesignRects();
    rebuild();
}

void FretboardGeometry::setSkin(const Skin& skin) {
    if (skin == *m_skin)
        return;
    m_skin = &skin;
    loadDesignRects();
    rebuild();
}

void FretboardGeometry::setInstrument(const Instrument& instrument) {
    if (instrument == m_instrument)
        return;
    m_instrument = instrument;
    loadDesignRects();
    rebuild();
}

void FretboardGeometry::setSize(int width, int height) {
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    rebuild();
}

void FretboardGeometry::setLeftHanded(bool leftHanded) {
    if (leftHanded == m_leftHanded)
        return;
    m_leftHanded = leftHanded;
    rebuild();
}

bool FretboardGeometry::has(Position position) const {
    return m_instrument.playable(position) && position.fret <= m_lastFret;
}

std::vector<Position> FretboardGeometry::positions() const {
    std::vector<Position> present;
    for (int string = 1; string <= strings(); ++string)
        for (int fret = m_instrument.firstFret(); fret <= m_lastFret; ++fret)
            if (designRect({string, fret}) != FretRect{})
                present.push_back({string, fret});
    return present;
}

// The table is built in; reading stops at its end or at a line that is not a
// decimal integer, leaving the remaining rectangles empty. A drawn neck
// keeps its design rectangles in its layout at the design size.
void FretboardGeometry::loadDesignRects() {
    m_lastFret = lastFretShown(m_instrument, *m_skin);
    m_design.assign(cells(), FretRect{});
    if (drawn()) {
        m_designNeck = NeckLayout(m_instrument, DesignSize::Width, DesignSize::Height);
        return;
    }
    m_designNeck = {};
    const std::string_view text = m_skin->rectTable;
    std::size_t pos = 0;
    for (int fret = 0; fret <= m_skin->lastFret; ++fret)
        for (int s = 1; s <= PictureStrings; ++s) {
            FretRect r;
            for (std::int32_t* edge : {&r.left, &r.top, &r.right, &r.bottom}) {
                if (pos >= text.size() || !readInteger(nextLine(text, pos), *edge))
                    return;
            }
            if (fret <= m_lastFret) // an instrument may have fewer frets than the picture
                m_design[index({s, fret})] = r;
        }
}

FretRect FretboardGeometry::mirrored(const FretRect& r) const {
    if (!m_leftHanded || r == FretRect{})
        return r;
    return {m_width - r.right, r.top, m_width - r.left, r.bottom};
}

void FretboardGeometry::rebuild() {
    m_scaled.assign(cells(), FretRect{});
    if (drawn()) {
        // The drawn neck is mirrored pixel for pixel, as its picture is.
        m_neck = NeckLayout(m_instrument, m_width, m_height);
        for (const Position p : positions()) {
            FretRect r = m_neck.rect(p);
            if (m_leftHanded && r != FretRect{})
                r = {m_width - 1 - r.right, r.top, m_width - 1 - r.left, r.bottom};
            m_scaled[index(p)] = r;
        }
        return;
    }
    m_neck = {};
    const double fx = m_width / double(DesignSize::Width);
    const double fy = m_height / double(DesignSize::Height);
    for (const Position p : positions()) {
        const FretRect& d = m_design[index(p)];
        m_scaled[index(p)] = mirrored({roundHalfEven(d.left * fx), roundHalfEven(d.top * fy),
                                       roundHalfEven(d.right * fx), roundHalfEven(d.bottom * fy)});
    }
}

FretRect FretboardGeometry::designRect(Position position) const {
    if (!has(position))
        return {};
    if (drawn())
        return m_designNeck.rect(position);
    return m_design[index(position)];
}

FretRect FretboardGeometry::rect(Position position) const {
    if (!has(position))
        return {};
    return m_scaled[index(position)];
}

std::optional<Position> FretboardGeometry::hitTest(int x, int y) const {
    if (m_width <= 0 || m_height <= 0)
        return std::nullopt;
    for (int s = 1; s <= strings(); ++s)
        for (int fret = m_instrument.firstFret(); fret <= m_lastFret; ++fret) {
            const FretRect r = rect({s, fret});
            if (r != FretRect{} && r.contains(x, y))
                return Position{s, fret};
        }
    return std::nullopt;
}

// On a picture the bar stands in the capo's cell, against its wire, from
// above the first string to below the last.
FretRect FretboardGeometry::capoRect() const {
    const int capo = m_instrument.capo;
    if (capo <= 0 || capo > m_lastFret || m_width <= 0 || m_height <= 0)
        return {};
    if (drawn()) {
        const FretRect r = m_neck.capoRect();
        if (!m_leftHanded)
            return r;
        return {m_width - 1 - r.right, r.top, m_width - 1 - r.left, r.bottom};
    }
    const FretRect first = rect({1, capo});
    const FretRect last = rect({strings(), capo});
    if (first == FretRect{} || last == FretRect{})
        return {};
    const int width = first.right - first.left + 1;
    const int bar =
        std::max(3, std::min(width * 11 / 20, roundHalfEven(12.0 * m_width / DesignSize::Width)));
    const int reach = std::max(3, (first.bottom - first.top) / 2 + 2);
    const int gap = std::max(1, width / 12);
    // Against the wire on the body's side: the right in the picture, the
    // left when mirrored.
    const int left = m_leftHanded ? first.left + gap : first.right - gap - bar + 1;
    return {left, first.top - reach, left + bar - 1, last.bottom + reach};
}

} // namespace kelvaro
