#pragma once

#include "model/Instrument.h"

#include <span>
#include <string_view>

namespace kelvaro {

// What the user chose on the Instrument tab, as kelvaro.conf stores it: a
// preset, and for "custom" the open strings; the frets (0: the preset's)
// and the capo.
struct InstrumentChoice {
    std::string preset = "guitar";
    std::vector<int> customStrings; // sounding MIDI, string 1 first; only for "custom"
    int frets = 0;                  // 0: the preset's
    int capo = 0;
    friend bool operator==(const InstrumentChoice&, const InstrumentChoice&) = default;
};

// One preset: its keyword, its family, its open strings (sounding MIDI,
// string 1 first) and its frets. Its name is the screen's: views/InstrumentNames.
struct InstrumentPreset {
    std::string_view keyword;
    InstrumentFamily family;
    std::span<const int> openMidi;
    int frets;
};

inline constexpr std::string_view CustomPreset = "custom";

// Every preset in the order the Instrument tab lists them ("custom" is not
// one: it has no strings of its own).
std::span<const InstrumentPreset> instrumentPresets();
// The preset of a keyword, or null.
const InstrumentPreset* findPreset(std::string_view keyword);

// The instrument of a choice. An unknown preset is the guitar; a custom
// choice without a usable tuning (4..8 strings) is the guitar's tuning
// under the custom keyword; frets and capo are kept within their ranges.
Instrument makeInstrument(const InstrumentChoice& choice);
// The instrument a preset stands for, with its own frets and no capo.
Instrument presetInstrument(const InstrumentPreset& preset);

// How a custom tuning is written and sounded: as a bass when its highest
// string is no higher than C3, as a ukulele when it has four strings and
// the highest reaches A4, else as a guitar.
InstrumentFamily familyOfTuning(const std::vector<int>& openMidi);

// The clef and written shift of a family: guitars and basses are written
// an octave above their sound, in the treble and the bass clef; a ukulele
// is written as it sounds.
Clef clefOf(InstrumentFamily family);
int writtenShiftOf(InstrumentFamily family);

} // namespace kelvaro
