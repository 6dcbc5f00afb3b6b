#pragma once

#include "model/Position.h"

#include <string>

namespace kelvaro {

// One question of a drill: the spelling asked ("f1s") and the position it
// stands for. An empty spelling is no question.
struct Question {
    std::string spelling;
    Position position;

    bool empty() const { return spelling.empty(); }
    friend bool operator==(const Question&, const Question&) = default;
};

} // namespace kelvaro
