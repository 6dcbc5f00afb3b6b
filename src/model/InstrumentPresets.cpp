/*
 * Holds the table of built-in tunings and turns a stored choice into a complete Instrument.
 * makeInstrument looks the keyword up with findPreset, fills the fields through presetInstrument,
 * and then applies the chosen frets and capo. A custom tuning has no family of its own, so
 * familyOfTuning derives one from the pitches, and clef, written shift and default frets follow
 * from it. Bad input isn't reported: it falls back to the guitar or is clamped into range.
 */
#include "model/InstrumentPresets.h"

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {
// Open strings, string 1 (the highest) first.
constexpr std::array Standard{64, 59, 55, 50, 45, 40};
constexpr std::array DropD{64, 59, 55, 50, 45, 38};
constexpr std::array DStandard{62, 57, 53, 48, 43, 38};
constexpr std::array HalfStepDown{63, 58, 54, 49, 44, 39};
constexpr std::array Dadgad{62, 57, 55, 50, 45, 38};
constexpr std::array OpenG{62, 59, 55, 50, 43, 38};
constexpr std::array OpenD{62, 57, 54, 50, 45, 38};
constexpr std::array OpenE{64, 59, 56, 52, 47, 40};
constexpr std::array SevenB{64, 59, 55, 50, 45, 40, 35};
constexpr std::array SevenDropA{64, 59, 55, 50, 45, 40, 33};
constexpr std::array EightFSharp{64, 59, 55, 50, 45, 40, 35, 30};
constexpr std::array Bass4{43, 38, 33, 28};
constexpr std::array Bass5{43, 38, 33, 28, 23};
constexpr std::array Bass6{48, 43, 38, 33, 28, 23};
// Re-entrant: string 4 (67) sounds above strings 2 and 3, so code can't assume descending pitches.
constexpr std::array Ukulele{69, 64, 60, 67};
constexpr std::array UkuleleLowG{69, 64, 60, 55};

using F = InstrumentFamily;
// Each entry's span points into the arrays above, which have static storage, so the spans and the
// pointers findPreset returns stay valid. The "guitar" entry must remain, since makeInstrument
// dereferences its lookup without a check.
const std::array<InstrumentPreset, 16> Presets{{
    {"guitar", F::Guitar, Standard, 22},
    {"guitar-drop-d", F::Guitar, DropD, 22},
    {"guitar-d-standard", F::Guitar, DStandard, 22},
    {"guitar-half-step-down", F::Guitar, HalfStepDown, 22},
    {"guitar-dadgad", F::Guitar, Dadgad, 22},
    {"guitar-open-g", F::Guitar, OpenG, 22},
    {"guitar-open-d", F::Guitar, OpenD, 22},
    {"guitar-open-e", F::Guitar, OpenE, 22},
    {"guitar7", F::Guitar, SevenB, 24},
    {"guitar7-drop-a", F::Guitar, SevenDropA, 24},
    {"guitar8", F::Guitar, EightFSharp, 24},
    {"bass4", F::Bass, Bass4, 20},
    {"bass5", F::Bass, Bass5, 24},
    {"bass6", F::Bass, Bass6, 24},
    {"ukulele", F::Ukulele, Ukulele, 15},
    {"ukulele-low-g", F::Ukulele, UkuleleLowG, 15},
}};
} // namespace

std::span<const InstrumentPreset> instrumentPresets() {
    return Presets;
}

const InstrumentPreset* findPreset(std::string_view keyword) {
    const auto it = std::find_if(Presets.begin(), Presets.end(),
                                 [&](const InstrumentPreset& p) { return p.keyword == keyword; });
    return it == Presets.end() ? nullptr : &*it;
}

Clef clefOf(InstrumentFamily family) {
    return family == InstrumentFamily::Bass ? Clef::Bass : Clef::Treble;
}

int writtenShiftOf(InstrumentFamily family) {
    return family == InstrumentFamily::Ukulele ? 0 : 12;
}

InstrumentFamily familyOfTuning(const std::vector<int>& openMidi) {
    if (openMidi.empty())
        return InstrumentFamily::Guitar;
    const int highest = *std::max_element(openMidi.begin(), openMidi.end());
    // The limit is inclusive, so the top string of the six-string bass, 48, still counts as bass.
    // Four strings topping out at 64 match neither test and become a guitar.
    if (highest <= 48)
        return InstrumentFamily::Bass;
    if (openMidi.size() == 4 && highest >= 69)
        return InstrumentFamily::Ukulele;
    return InstrumentFamily::Guitar;
}

Instrument presetInstrument(const InstrumentPreset& preset) {
    Instrument i;
    i.preset = std::string(preset.keyword);
    i.family = preset.family;
    i.openMidi.assign(preset.openMidi.begin(), preset.openMidi.end());
    i.frets = preset.frets;
    i.clef = clefOf(preset.family);
    i.writtenShift = writtenShiftOf(preset.family);
    i.capo = 0;
    return i;
}

Instrument makeInstrument(const InstrumentChoice& choice) {
    Instrument i;
    if (choice.preset == CustomPreset) {
        const auto& strings = choice.customStrings;
        // Pitches must also lie in 12..96; one string outside that range rejects the whole tuning
        // and leaves the guitar's strings, family and frets in place.
        const bool usable =
            strings.size() >= Instrument::MinStrings && strings.size() <= Instrument::MaxStrings &&
            std::all_of(strings.begin(), strings.end(), [](int m) { return m >= 12 && m <= 96; });
        i = presetInstrument(*findPreset("guitar"));
        i.preset = std::string(CustomPreset);
        if (usable) {
            i.openMidi = strings;
            i.family = familyOfTuning(strings);
            i.clef = clefOf(i.family);
            i.writtenShift = writtenShiftOf(i.family);
            i.frets = i.family == InstrumentFamily::Ukulele ? 15 : 22;
        }
    } else {
        const InstrumentPreset* preset = findPreset(choice.preset);
        i = presetInstrument(preset ? *preset : *findPreset("guitar"));
    }
    // Zero keeps the frets set above; any other value is clamped, so 5 becomes 12 and 30 becomes
    // 24.
    if (choice.frets != 0)
        i.frets = std::clamp(choice.frets, Instrument::MinFrets, Instrument::MaxFrets);
    // Must follow the fret clamp, because the limit depends on the final count: at least one fret
    // stays playable beyond the capo. With 12 frets a capo of 12 becomes 11; with 22 it stays 12.
    i.capo = std::clamp(choice.capo, 0, std::min(Instrument::MaxCapo, i.frets - 1));
    return i;
}

} // namespace kelvaro
