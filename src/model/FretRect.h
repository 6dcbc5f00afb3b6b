#pragma once

#include <cstdint>

namespace kelvaro {

// One rectangle of whole pixels with inclusive edges; all zero for none.
struct FretRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    friend bool operator==(const FretRect&, const FretRect&) = default;
};

} // namespace kelvaro
