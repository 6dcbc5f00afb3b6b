#pragma once

#include "model/DrillChoice.h"

#include <array>
#include <string>

namespace kelvaro {

// The one-line description of each drill type, in the order of the
// drill-type list.
class DrillDescriptions {
public:
    static constexpr int Count = DrillTypeCount;

    static const std::array<std::string, Count>& all();
    static const std::string& of(int drillType); // empty text outside the types
};

} // namespace kelvaro
