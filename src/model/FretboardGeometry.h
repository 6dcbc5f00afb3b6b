#pragma once

#include "model/FretRect.h"
#include "model/Instrument.h"
#include "model/NeckLayout.h"
#include "model/Position.h"
#include "model/Skin.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// Rounds to the nearest integer, an exact half to the even neighbour.
std::int32_t roundHalfEven(double value);

// Where every position of the instrument lies on the fretboard view: the
// one transform that painting, hit testing, the marker, the key cursor, the
// heatmap and the accessible positions all read. A six-string guitar is
// shown by a skin's picture: its design rectangles (800 x 500 space) are
// scaled to the view's size, each edge rounded from the design value so
// rounding never accumulates. Every other instrument's neck is drawn by code
// from a NeckLayout at the view's size. Either is mirrored about the view's
// width when the fretboard is left-handed, and so is its picture.
class FretboardGeometry {
public:
    explicit FretboardGeometry(const Skin& skin = classicalSkin(),
                               const Instrument& instrument = Instrument::standardGuitar());

    void setSkin(const Skin& skin);
    void setInstrument(const Instrument& instrument);
    void setSize(int width, int height);
    void setLeftHanded(bool leftHanded);

    const Skin& skin() const { return *m_skin; }
    const Instrument& instrument() const { return m_instrument; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool leftHanded() const { return m_leftHanded; }

    // Whether the neck is drawn by code rather than shown by the skin's picture.
    bool drawn() const { return !m_instrument.sixStringGuitar(); }
    // The drawn neck at the view's size, right-handed; only while drawn().
    const NeckLayout& neck() const { return m_neck; }
    int strings() const { return m_instrument.strings(); }
    // The last fret shown (lastFretShown).
    int lastFret() const { return m_lastFret; }
    // Whether the view shows the position and it can be played: on the
    // neck, up to the last fret shown and not below the capo.
    bool has(Position position) const;
    // Every position the view has, strings first, then frets.
    std::vector<Position> positions() const;

    // A position's rectangle in design pixels (never mirrored) and in the
    // view's pixels; a zero rectangle for positions the view lacks.
    FretRect designRect(Position position) const;
    FretRect rect(Position position) const;
    // The position whose rectangle holds (x, y); nothing between the rectangles.
    std::optional<Position> hitTest(int x, int y) const;
    // Where the capo's bar is drawn in the view; zero without a capo.
    FretRect capoRect() const;

private:
    void loadDesignRects();
    void rebuild();
    FretRect mirrored(const FretRect& r) const;
    // A position's cell in the tables, which hold strings() times lastFret() + 1.
    std::size_t index(Position p) const {
        return static_cast<std::size_t>(p.string - 1) * static_cast<std::size_t>(m_lastFret + 1) +
               static_cast<std::size_t>(p.fret);
    }
    std::size_t cells() const {
        return static_cast<std::size_t>(strings()) * static_cast<std::size_t>(m_lastFret + 1);
    }

    const Skin* m_skin;
    Instrument m_instrument;
    int m_lastFret = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_leftHanded = false;
    NeckLayout m_neck;
    NeckLayout m_designNeck;
    std::vector<FretRect> m_design; // the picture's table, by index()
    std::vector<FretRect> m_scaled; // in the view, mirrored when left-handed
};

} // namespace kelvaro
