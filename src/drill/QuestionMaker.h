#pragma once

#include "model/PositionGrid.h"
#include "model/Question.h"
#include "model/RandomSource.h"
#include "model/Settings.h"
#include "model/Spelling.h"
#include "model/SpellingTable.h"

#include <optional>

namespace kelvaro {

// Draws the questions of a drill under the user's limits: a uniform string
// from the instrument's enabled strings, a uniform fret from the fret range
// and a uniform allowed spelling of that position,
// avoiding the previous spelling where the position offers another. With
// common spellings only, a position is asked by its common spellings
// alone, whatever the double-accidental permissions say.
//
// The range is the user's, cut to what the neck offers: it ends at the last
// fret shown (lastFretShown) and starts no lower than a capo, whose own fret
// is asked as the open string is without one.
class QuestionMaker {
public:
    // How much more often one position is drawn than another (the weak-spot
    // draw). Zero, or a position the grid lacks, never draws it.
    using Weights = PositionGrid<double>;

    QuestionMaker(const SpellingTable& table, RandomSource& random)
        : m_table(table), m_random(random) {}

    // A new question, or nothing when the limits leave no position to ask.
    // The previous spelling is the one asked last (none before a first
    // question). With weights, the position is drawn in proportion to its weight among
    // the positions the limits allow (uniformly where none has a weight).
    std::optional<Question> draw(const Settings& limits,
                                 const std::optional<Spelling>& previousSpelling,
                                 const Weights* weights = nullptr);

    // A question at a given position, in one of its spellings the limits
    // allow (avoiding the previous one where it can); nothing when the
    // limits do not ask that position.
    std::optional<Question> drawAt(Position position, const Settings& limits,
                                   const std::optional<Spelling>& previousSpelling);
    // Whether the limits ask a position at all.
    bool asks(Position position, const Settings& limits) const;

    // Whether a question lies within the limits: its string enabled, its
    // fret in the range and its spelling one the limits allow there.
    bool withinLimits(const Question& question, const Settings& limits) const;

    // Whether draw can find a position under these limits.
    bool usable(const Settings& limits) const;

    // The frets the limits ask on the instrument, first to last.
    int firstFret(const Settings& limits) const;
    int lastFret(const Settings& limits) const;

private:
    bool inRange(Position position, const Settings& limits) const;
    SpellingList allowedSpellings(Position position, const Settings& limits) const;
    std::optional<Question> spelledAt(Position position, const Settings& limits,
                                      const std::optional<Spelling>& previousSpelling);
    std::optional<Position> drawWeighted(const Settings& limits, const Weights& weights);
    Spelling drawSpelling(const SpellingList& spellings);

    const SpellingTable& m_table;
    RandomSource& m_random;
};

} // namespace kelvaro
