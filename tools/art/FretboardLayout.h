#pragma once

#include "model/Skin.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace kelvaro::art {

// One hit rectangle in the 800 x 500 design space, edges inclusive.
struct DesignRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The drawn geometry of one fretboard skin in design pixels (the pictures
// are 2.5 times larger). The picture painter and the hit-rectangle tables
// both come from here, so every rectangle covers one string between two fret
// wires of its picture. Fret wires follow equal temperament, seen with a
// slight perspective; strings are straight lines that fan towards the body.
// A few rows were measured on the instruments by hand and are kept as
// measured; the rest follow the model.
class FretboardLayout {
public:
    static constexpr double PictureScale = 2.5;
    static constexpr int DesignWidth = 800;
    static constexpr int DesignHeight = 500;

    struct StringLine {
        double yAtNut; // centre line at x = 0
        double yAt800; // centre line at x = 800
        double half;   // half height of its hit rectangles
        double gauge;  // drawn thickness
        bool wound;
    };

    static const FretboardLayout& classical();
    static const FretboardLayout& electric();
    // The layout of a skin, or null for a skin without one.
    static const FretboardLayout* forSkin(const Skin& skin);

    const Skin& skin() const { return *m_skin; }
    int lastFret() const { return m_skin->lastFret; }

    double wireCentre(int wire) const; // wire 1..lastFret
    double wireWidth() const { return m_wireWidth; }
    double nutLeft() const { return m_nutLeft; }
    double nutRight() const { return m_nutRight; }
    double stringY(int stringNo, double x) const; // continuous design y
    const StringLine& string(int stringNo) const {
        return m_strings.at(static_cast<size_t>(stringNo - 1));
    }
    double boardTop(double x) const; // fingerboard edges
    double boardBottom(double x) const;
    double boardEnd() const;                       // x where the fingerboard ends
    double bodyJoin() const { return m_bodyJoin; } // x where the body meets the neck

    DesignRect rect(int stringNo, int fret) const;
    // The table text: one integer per line, fret-major, strings 1..6.
    std::string tableText() const;
    // Every broken promise of the table and picture; empty when sound.
    std::vector<std::string> problems() const;

private:
    FretboardLayout() = default;
    DesignRect modelRect(int stringNo, int fret) const;

    const Skin* m_skin = &classicalSkin();
    double m_scaleStart = 0;  // where the vibrating length starts
    double m_scaleLength = 0; // design pixels from nut to bridge
    double m_perspective = 0; // 0 is a flat view
    double m_wireWidth = 2.4;
    double m_nutLeft = 0;
    double m_nutRight = 0;
    double m_boardMargin = 0; // fingerboard beyond the outer strings
    double m_bodyJoin = 0;
    std::array<StringLine, 6> m_strings{};
    std::map<int, std::array<DesignRect, 6>> m_measured;
};

} // namespace kelvaro::art
