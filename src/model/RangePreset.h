#pragma once

#include "model/Skin.h"

#include <string_view>

namespace kelvaro {

// The fret ranges offered by the preferences' range list, by list index.
struct RangePreset {
    static constexpr int Count = 9;
    static constexpr int CustomIndex = 8;

    int low;
    int high; // -1: the skin's last fret

    // The preset at index for skin; false for "Custom" and for no preset.
    static bool lookUp(int index, std::string_view skin, int& low, int& high) {
        constexpr RangePreset presets[CustomIndex] = {
            {0, -1}, {0, 12}, {0, 4}, {2, 5}, {4, 7}, {5, 8}, {7, 10}, {9, 12},
        };
        if (index < 0 || index >= CustomIndex)
            return false;
        low = presets[index].low;
        high = presets[index].high < 0 ? skinOrClassical(skin).lastFret : presets[index].high;
        return true;
    }
};

} // namespace kelvaro
