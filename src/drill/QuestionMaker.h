#pragma once

#include "DrillServices.h"
#include "DrillState.h"
#include "NoteSpelling.h"
#include "SpellingTable.h"
#include "UserLimits.h"

#include <optional>

namespace kelvaro {

// Draws the questions of a drill under the user's limits: a uniform string
// from the string set, a uniform fret from the fret range and a uniform
// allowed spelling of that position, avoiding the previous spelling where
// the position offers another, and repeating a wrongly answered question.
class QuestionMaker {
public:
    QuestionMaker(DrillState& state, UserLimits& limits, const SpellingTable& table,
                  DrillServices services);

    // The next question, or nothing when the limits leave no position to
    // ask (no usable string, or the low fret above the high fret).
    std::optional<tnota> NextQuestion();

    // Whether NextQuestion can draw under these limits (after it has
    // lowered a classical high fret to the picture's last fret).
    static bool LimitsUsable(const UserLimits& limits);

private:
    std::string drawSpelling(const SpellingList& spellings);
    bool repeatable(const tnota& question) const;

    DrillState& m_state;
    UserLimits& m_limits;
    const SpellingTable& m_table;
    DrillServices m_services;
};

} // namespace kelvaro
