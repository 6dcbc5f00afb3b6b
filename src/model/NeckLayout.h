#pragma once

#include "model/FretRect.h"
#include "model/Instrument.h"
#include "model/Position.h"

#include <vector>

namespace kelvaro {

// Where every part of a neck drawn by code lies in the view, for any
// instrument: the nut, the fret wires by the equal-tempered rule, the strings
// fanning out a little from the nut to the body, the inlays, the capo and
// each position's hit rectangle. Everything is in view pixels, as seen by a
// right-handed player (the nut on the left); FretboardGeometry mirrors it for
// the other hand. The neck fills the band of the 800 x 500 design where the
// guitar pictures lie, scaled with the view on each axis.
class NeckLayout {
public:
    struct Inlay {
        int fret;
        double x;
        double y;
        double radius;
    };

    NeckLayout() = default;
    NeckLayout(const Instrument& instrument, int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    int strings() const { return static_cast<int>(m_strings.size()); }
    int lastFret() const { return m_lastFret; }
    int capo() const { return m_capo; }
    InstrumentFamily family() const { return m_family; }

    double nutLeft() const { return m_nutLeft; }
    double nutRight() const { return m_nutRight; }
    // The vibrating length from the nut's edge to the bridge (which lies
    // beyond the view): the length the fret rule divides.
    double scaleLength() const { return m_scale; }
    // The middle of fret wire n (1..lastFret); the nut's edge for 0.
    double wireX(int n) const;
    double wireWidth() const { return m_wireWidth; }
    // Where the fingerboard ends, a little past the last wire.
    double boardEnd() const { return m_boardEnd; }

    double stringY(int stringNo, double x) const;
    // The distance between neighbouring strings at x.
    double spacing(double x) const;
    double boardTop(double x) const;
    double boardBottom(double x) const;
    // A string's drawn thickness in view pixels, from its gauge, and
    // whether it is wound.
    double gauge(int stringNo) const;
    bool wound(int stringNo) const;
    bool nylon() const { return m_family == InstrumentFamily::Ukulele; }

    // The hit rectangle of a position: across the string between the wires
    // (left of the nut for an open string), half way to the neighbouring
    // strings. Empty for a position the neck lacks or one below the capo.
    FretRect rect(Position position) const;
    std::vector<Inlay> inlays() const;
    // Where the capo's bar stands, just behind its fret wire and across the
    // whole board; empty without a capo.
    FretRect capoRect() const;

private:
    double designX(double x) const { return x * m_sx; }

    int m_width = 0;
    int m_height = 0;
    double m_sx = 1;
    double m_sy = 1;
    InstrumentFamily m_family = InstrumentFamily::Guitar;
    int m_lastFret = 0;
    int m_capo = 0;
    std::vector<int> m_strings; // open sounding MIDI, string 1 first
    double m_nutLeft = 0;
    double m_nutRight = 0;
    double m_scale = 0;
    double m_wireWidth = 0;
    double m_boardEnd = 0;
    double m_centreY = 0;
    double m_spreadAtNut = 0; // first to last string
    double m_spreadAtEnd = 0; // at the last wire
    double m_spreadSlope = 0; // growth of the spread per pixel along the neck
};

} // namespace kelvaro
