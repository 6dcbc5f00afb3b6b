#pragma once

#include "model/Instrument.h"
#include "model/Skin.h"

#include <algorithm>

namespace kelvaro {

// The last fret the fretboard shows and a drill may ask: a six-string
// guitar is shown by a skin's picture, which ends at its own last fret;
// every other neck is drawn with all of the instrument's frets.
inline int lastFretShown(const Instrument& instrument, const Skin& skin) {
    return instrument.sixStringGuitar() ? std::min(instrument.frets, skin.lastFret)
                                        : instrument.frets;
}

} // namespace kelvaro
