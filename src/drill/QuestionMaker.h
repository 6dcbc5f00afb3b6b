#pragma once

#include "NoteSpelling.h"
#include "Question.h"
#include "RandomSource.h"
#include "Settings.h"
#include "SpellingTable.h"

#include <optional>
#include <string>

namespace kelvaro {

// Draws the questions of a drill under the user's limits: a uniform string
// from the enabled strings, a uniform fret from the fret range (which ends
// at the skin's last fret) and a uniform allowed spelling of that position,
// avoiding the previous spelling where the position offers another.
class QuestionMaker {
public:
    QuestionMaker(const SpellingTable& table, RandomSource& random)
        : m_table(table), m_random(random) {}

    // A new question, or nothing when the limits leave no position to ask.
    std::optional<Question> draw(const Settings& limits, const std::string& previousSpelling);

    // Whether a question lies within the limits: its string enabled, its
    // fret in the range and its spelling one the limits allow there.
    bool withinLimits(const Question& question, const Settings& limits) const;

    // Whether draw can find a position under these limits.
    static bool usable(const Settings& limits);

private:
    SpellingList allowedSpellings(Position position, const Settings& limits) const;
    std::string drawSpelling(const SpellingList& spellings);

    const SpellingTable& m_table;
    RandomSource& m_random;
};

} // namespace kelvaro
