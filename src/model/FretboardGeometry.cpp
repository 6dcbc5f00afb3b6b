#include "model/FretboardGeometry.h"

#include "model/DesignSize.h"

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
} // namespace

std::int32_t roundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    double result = down;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0))
        result = down + 1.0;
    return static_cast<std::int32_t>(result);
}

FretboardGeometry::FretboardGeometry(const Skin& skin) : m_skin(&skin) {
    loadDesignRects();
    scale();
}

void FretboardGeometry::setSkin(const Skin& skin) {
    if (skin == *m_skin)
        return;
    m_skin = &skin;
    loadDesignRects();
    scale();
}

void FretboardGeometry::setSize(int width, int height) {
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    scale();
}

void FretboardGeometry::setLeftHanded(bool leftHanded) {
    if (leftHanded == m_leftHanded)
        return;
    m_leftHanded = leftHanded;
    scale();
}

// The table is built in; reading stops at its end or at a line that is not a
// decimal integer, leaving the remaining rectangles empty.
void FretboardGeometry::loadDesignRects() {
    m_design = {};
    const std::string_view text = m_skin->rectTable;
    std::size_t pos = 0;
    for (int fret = 0; fret <= m_skin->lastFret; ++fret)
        for (int s = 0; s < Position::Strings; ++s) {
            FretRect& r = m_design[static_cast<std::size_t>(s)][static_cast<std::size_t>(fret)];
            for (std::int32_t* edge : {&r.left, &r.top, &r.right, &r.bottom}) {
                if (pos >= text.size() || !readInteger(nextLine(text, pos), *edge)) {
                    r = {};
                    return;
                }
            }
        }
}

void FretboardGeometry::scale() {
    const double fx = m_width / double(DesignSize::Width);
    const double fy = m_height / double(DesignSize::Height);
    for (std::size_t s = 0; s < m_design.size(); ++s)
        for (std::size_t fret = 0; fret < m_design[s].size(); ++fret) {
            const FretRect& d = m_design[s][fret];
            FretRect r{roundHalfEven(d.left * fx), roundHalfEven(d.top * fy),
                       roundHalfEven(d.right * fx), roundHalfEven(d.bottom * fy)};
            if (m_leftHanded)
                r = {m_width - r.right, r.top, m_width - r.left, r.bottom};
            m_scaled[s][fret] = r;
        }
}

FretRect FretboardGeometry::designRect(Position position) const {
    if (!position.onBoard() || position.fret > m_skin->lastFret)
        return {};
    return m_design[static_cast<std::size_t>(position.string - 1)]
                   [static_cast<std::size_t>(position.fret)];
}

FretRect FretboardGeometry::rect(Position position) const {
    if (!position.onBoard() || position.fret > m_skin->lastFret)
        return {};
    return m_scaled[static_cast<std::size_t>(position.string - 1)]
                   [static_cast<std::size_t>(position.fret)];
}

std::optional<Position> FretboardGeometry::hitTest(int x, int y) const {
    if (m_width <= 0 || m_height <= 0)
        return std::nullopt;
    for (int s = 1; s <= Position::Strings; ++s)
        for (int fret = 0; fret <= m_skin->lastFret; ++fret) {
            const FretRect r = rect({s, fret});
            if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom)
                return Position{s, fret};
        }
    return std::nullopt;
}

} // namespace kelvaro
