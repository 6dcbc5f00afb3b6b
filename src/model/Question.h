#pragma once

#include "model/Position.h"
#include "model/Spelling.h"

#include <optional>

namespace kelvaro {

// One question of a drill: the spelling asked and the position it stands
// for. Without a spelling it is no question.
struct Question {
    std::optional<Spelling> spelling;
    Position position;

    bool empty() const { return !spelling; }
    friend bool operator==(const Question&, const Question&) = default;
};

} // namespace kelvaro
