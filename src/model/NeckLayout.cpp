#include "model/NeckLayout.h"

#include "model/DesignSize.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {
// The neck in design pixels: the same band of the window the guitar
// pictures use, the nut near the left edge.
constexpr double NutLeft = 13.0;
constexpr double NutRight = 20.0;
constexpr double CentreY = 354.0;

// How far the last wire reaches: a guitar or bass neck runs to the window's
// edge; a ukulele's short neck leaves room for its body and sound hole.
double lastWireX(InstrumentFamily family) {
    return family == InstrumentFamily::Ukulele ? 655.0 : 786.0;
}

// The fingerboard's height at the last wire, in design pixels: a wider neck
// for more strings, a bass wider for its spacing, a ukulele narrow.
double boardHeight(InstrumentFamily family, int strings) {
    switch (family) {
    case InstrumentFamily::Bass:
        return 96.0 + 6.0 * std::clamp(strings - 4, 0, 4);
    case InstrumentFamily::Ukulele:
        return 80.0;
    case InstrumentFamily::Guitar:
        break;
    }
    return 104.0 + 6.0 * std::clamp(strings - 6, 0, 2);
}

// The strings' spread at the nut as a share of theirs at the last wire.
double nutShare(InstrumentFamily family) {
    switch (family) {
    case InstrumentFamily::Bass:
        return 0.78;
    case InstrumentFamily::Ukulele:
        return 0.84;
    case InstrumentFamily::Guitar:
        break;
    }
    return 0.82;
}

// The board reaches this share of the string spacing beyond the outer strings.
constexpr double EdgeShare = 0.45;

// A string's gauge in inches from its open pitch: steel strings follow the
// usual sets (.010 at E4 to .046 at E2, .100 at E1, .130 at B0); nylon is
// thicker for the same pitch (.024 at A4 to .036 at C4).
double gaugeInches(bool nylon, int midi) {
    if (nylon)
        return 0.024 * std::pow(2.0, (69 - midi) / 13.6);
    return 0.010 * std::pow(2.0, (64 - midi) / 10.9);
}

// Design pixels per inch of gauge: the strings' spacing on screen against
// theirs on the instrument.
constexpr double PixelsPerInch = 58.0;

int ceilOf(double v) {
    return static_cast<int>(std::ceil(v - 1e-9));
}
int floorOf(double v) {
    return static_cast<int>(std::floor(v + 1e-9));
}
} // namespace

NeckLayout::NeckLayout(const Instrument& instrument, int width, int height)
    : m_width(std::max(0, width)), m_height(std::max(0, height)),
      m_sx(m_width / double(DesignSize::Width)), m_sy(m_height / double(DesignSize::Height)),
      m_family(instrument.family),
      m_lastFret(std::clamp(instrument.frets, 1, Instrument::MaxFrets)), m_capo(instrument.capo),
      m_strings(instrument.openMidi) {
    m_nutLeft = designX(NutLeft);
    m_nutRight = designX(NutRight);
    const double lastWire = designX(lastWireX(m_family));
    // d(n) = L (1 - 2^(-n/12)) from the nut, L chosen so the last wire
    // lands where the view has room for it.
    m_scale = (lastWire - m_nutRight) / (1.0 - std::pow(2.0, -m_lastFret / 12.0));
    const double bass = m_family == InstrumentFamily::Bass ? 2.6 : 2.2;
    m_wireWidth = std::max(1.5, bass * std::min(m_sx, m_sy));
    const double lastGap = wireX(m_lastFret) - wireX(m_lastFret - 1);
    m_boardEnd = wireX(m_lastFret) + std::max(designX(7.0), 0.6 * lastGap);

    m_centreY = CentreY * m_sy;
    const int gaps = std::max(1, strings() - 1);
    m_spreadAtEnd = boardHeight(m_family, strings()) * m_sy / (1.0 + 2.0 * EdgeShare / gaps);
    m_spreadAtNut = m_spreadAtEnd * nutShare(m_family);
    m_spreadSlope =
        lastWire > m_nutRight ? (m_spreadAtEnd - m_spreadAtNut) / (lastWire - m_nutRight) : 0.0;
}

double NeckLayout::wireX(int n) const {
    return m_nutRight + m_scale * (1.0 - std::pow(2.0, -n / 12.0));
}

double NeckLayout::spacing(double x) const {
    const double spread = m_spreadAtNut + m_spreadSlope * (x - m_nutRight);
    return spread / std::max(1, strings() - 1);
}

double NeckLayout::stringY(int stringNo, double x) const {
    const double gap = spacing(x);
    const double spread = gap * std::max(1, strings() - 1);
    return m_centreY - spread / 2 + (stringNo - 1) * gap;
}

double NeckLayout::boardTop(double x) const {
    return stringY(1, x) - EdgeShare * spacing(x);
}

double NeckLayout::boardBottom(double x) const {
    return stringY(strings(), x) + EdgeShare * spacing(x);
}

double NeckLayout::gauge(int stringNo) const {
    const int midi = m_strings[static_cast<std::size_t>(stringNo - 1)];
    return std::max(1.0, gaugeInches(nylon(), midi) * PixelsPerInch * m_sy);
}

// Steel strings from about .020 up are wound, and every bass string; on a
// ukulele only a low G.
bool NeckLayout::wound(int stringNo) const {
    const int midi = m_strings[static_cast<std::size_t>(stringNo - 1)];
    switch (m_family) {
    case InstrumentFamily::Bass:
        return true;
    case InstrumentFamily::Ukulele:
        return midi < 60;
    case InstrumentFamily::Guitar:
        break;
    }
    return midi < 55;
}

FretRect NeckLayout::rect(Position position) const {
    if (position.string < 1 || position.string > strings() || position.fret < 0 ||
        position.fret > m_lastFret || position.fret < m_capo || m_width <= 0 || m_height <= 0)
        return {};
    const int f = position.fret;
    const double from = f == 0 ? 0.0 : f == 1 ? m_nutRight : wireX(f - 1) + m_wireWidth / 2;
    const double to = f == 0 ? m_nutLeft : wireX(f) - m_wireWidth / 2;
    const double x = (from + to) / 2;
    const double y = stringY(position.string, x);
    const double half = spacing(x) / 2 - 0.5;
    const FretRect r{ceilOf(from), ceilOf(y - half), floorOf(to) - 1, floorOf(y + half)};
    if (r.right < r.left || r.bottom < r.top)
        return {};
    return r;
}

std::vector<NeckLayout::Inlay> NeckLayout::inlays() const {
    std::vector<Inlay> dots;
    const int gaps = std::max(1, strings() - 1);
    // A double mark sits in the gaps nearest a quarter of the way from
    // either outer string.
    double offset = 0;
    for (int g = 0; g < gaps; ++g) {
        const double centre = (g + 0.5) / gaps - 0.5;
        if (offset == 0 || std::abs(centre + 0.25) < std::abs(offset + 0.25))
            offset = centre;
    }
    for (const int fret : {3, 5, 7, 9, 12, 15, 17, 19, 21, 24}) {
        if (fret > m_lastFret)
            break;
        const double from = fret == 1 ? m_nutRight : wireX(fret - 1) + m_wireWidth / 2;
        const double to = wireX(fret) - m_wireWidth / 2;
        const double x = (from + to) / 2;
        const double spread = spacing(x) * gaps;
        const double radius =
            std::min({4.4 * std::min(m_sx, m_sy), 0.3 * spacing(x), 0.26 * (to - from)});
        if (fret == 12 || fret == 24) {
            dots.push_back({fret, x, m_centreY + offset * spread, radius});
            dots.push_back({fret, x, m_centreY - offset * spread, radius});
        } else {
            // With an odd number of strings the middle one would hide the
            // dot: it moves into the gap below.
            const double y = m_centreY + (strings() % 2 == 1 ? spacing(x) / 2 : 0.0);
            dots.push_back({fret, x, y, radius});
        }
    }
    return dots;
}

FretRect NeckLayout::capoRect() const {
    if (m_capo <= 0 || m_capo > m_lastFret || m_width <= 0 || m_height <= 0)
        return {};
    const double wire = wireX(m_capo) - m_wireWidth / 2;
    const double before = m_capo == 1 ? m_nutRight : wireX(m_capo - 1) + m_wireWidth / 2;
    const double bar = std::min(0.55 * (wire - before), 12.0 * m_sx);
    const double right = wire - std::max(1.0, 0.08 * (wire - before));
    const double left = right - std::max(3.0, bar);
    const double reach = 5.0 * m_sy;
    return {floorOf(left), floorOf(boardTop(left) - reach), ceilOf(right) - 1,
            ceilOf(boardBottom(right) + reach) - 1};
}

} // namespace kelvaro
