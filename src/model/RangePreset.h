#pragma once

#include "model/FretRange.h"
#include "model/Instrument.h"
#include "model/Skin.h"

#include <algorithm>

namespace kelvaro {

// The fret ranges offered by the preferences' range list, by list index.
// They count from the first fret a player counts from: with a capo on,
// "1st position" is the four frets above the capo, as it is above the nut
// without one. Every range ends at the last fret the neck shows.
struct RangePreset {
    static constexpr int Count = 9;
    static constexpr int CustomIndex = 8;

    int low;
    int high; // -1: the last fret shown

    // The preset at index for the instrument on the skin; false for
    // "Custom" and for no preset.
    static bool lookUp(int index, const Instrument& instrument, const Skin& skin, int& low,
                       int& high) {
        constexpr RangePreset presets[CustomIndex] = {
            {0, -1}, {0, 12}, {0, 4}, {2, 5}, {4, 7}, {5, 8}, {7, 10}, {9, 12},
        };
        if (index < 0 || index >= CustomIndex)
            return false;
        const int last = lastFretShown(instrument, skin);
        const int first = std::min(instrument.firstFret(), last);
        const RangePreset& preset = presets[index];
        low = std::min(first + preset.low, last);
        high = preset.high < 0 ? last : std::min(first + preset.high, last);
        return true;
    }
};

} // namespace kelvaro
