/*
 * Makes a question in two steps: a position first, then one of its allowed spellings. draw picks
 * the position itself, by weight when weights are given and usable, otherwise uniformly; drawAt
 * takes the caller's position once asks accepts it. Both end in spelledAt. The fret range and the
 * spelling filter also serve withinLimits, so a change to either moves drawing and checking
 * together. Random numbers come from the shared m_random, so the order and number of its calls
 * decide which question comes out.
 */
#include "drill/QuestionMaker.h"

#include "model/FretRange.h"
#include "model/NoteSpelling.h"
#include "model/Skin.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

namespace kelvaro {

namespace {
constexpr int ExtraSpellingDraws = 21;

// String numbers start at 1, and the result holds those numbers rather than indexes, in ascending
// order. It is empty when the limits enable none of the instrument's strings.
std::vector<int> enabledStrings(const Settings& limits, const Instrument& instrument) {
    std::vector<int> strings;
    for (int s = 1; s <= instrument.strings(); ++s)
        if (limits.stringEnabled(s))
            strings.push_back(s);
    return strings;
}

} // namespace

// Nothing below a capo sounds, and the neck shown ends where it ends,
// whatever the range says.
int QuestionMaker::firstFret(const Settings& limits) const {
    return std::max(limits.lowFret, m_table.instrument().firstFret());
}

// The skin in the limits takes part in the end of the neck, so a change of skin alone can shorten
// or lengthen the range.
int QuestionMaker::lastFret(const Settings& limits) const {
    return std::min(limits.highFret,
                    lastFretShown(m_table.instrument(), skinOrClassical(limits.skin)));
}

// draw relies on this check: without an enabled string, or with the first fret past the last, its
// uniform draws would get an upper bound below zero.
bool QuestionMaker::usable(const Settings& limits) const {
    return !enabledStrings(limits, m_table.instrument()).empty() && limits.lowFret >= 0 &&
           firstFret(limits) <= lastFret(limits);
}

bool QuestionMaker::inRange(Position position, const Settings& limits) const {
    return m_table.instrument().playable(position) && limits.stringEnabled(position.string) &&
           position.fret >= firstFret(limits) && position.fret <= lastFret(limits);
}

SpellingList QuestionMaker::allowedSpellings(Position position, const Settings& limits) const {
    SpellingList spellings = m_table.spellingsAt(position);
    dropDoubleAccidentals(spellings, limits.option(Settings::DoubleSharps),
                          limits.option(Settings::DoubleFlats));
    if (limits.practice.spellings == Settings::Spellings::Common) {
        // The double-accidental permissions only widen the full choice. A
        // position is never left out for want of a common spelling: a cell
        // that has none keeps what the permissions allow.
        SpellingList common;
        std::copy_if(spellings.begin(), spellings.end(), std::back_inserter(common),
                     [](const Spelling& s) { return s.isCommon(); });
        // The result can still be empty here, when the permissions above have already removed each
        // spelling; callers test for that.
        if (!common.empty())
            spellings = std::move(common);
    }
    return spellings;
}

std::optional<Question> QuestionMaker::draw(const Settings& limits,
                                            const std::optional<Spelling>& previousSpelling,
                                            const Weights* weights) {
    if (!usable(limits))
        return std::nullopt;
    Position position;
    // drawWeighted gives nothing when no allowed position has a weight or the shares add up too
    // high; the uniform draw then takes over, so weights alone cannot stop a question.
    if (const auto weighted = weights ? drawWeighted(limits, *weights) : std::nullopt) {
        position = *weighted;
    } else {
        const std::vector<int> strings = enabledStrings(limits, m_table.instrument());
        position.string =
            strings[static_cast<std::size_t>(m_random.uniform(0, int(strings.size()) - 1))];
        const int first = firstFret(limits);
        // Both bounds of uniform are inclusive: frets 3 to 7 draw 0 to 4, added to 3.
        position.fret = first + m_random.uniform(0, lastFret(limits) - first);
    }
    return spelledAt(position, limits, previousSpelling);
}

std::optional<Question> QuestionMaker::drawAt(Position position, const Settings& limits,
                                              const std::optional<Spelling>& previousSpelling) {
    if (!asks(position, limits))
        return std::nullopt;
    return spelledAt(position, limits, previousSpelling);
}

// Stricter than usable, which looks at the limits as a whole: this position must also be playable,
// in range and left with a spelling.
bool QuestionMaker::asks(Position position, const Settings& limits) const {
    return usable(limits) && inRange(position, limits) &&
           !allowedSpellings(position, limits).empty();
}

std::optional<Question> QuestionMaker::spelledAt(Position position, const Settings& limits,
                                                 const std::optional<Spelling>& previousSpelling) {
    const SpellingList spellings = allowedSpellings(position, limits);
    if (spellings.empty())
        return std::nullopt; // the built-in table has no such cell
    // A position with a single allowed spelling gives up after the extra
    // draws and asks the same spelling again.
    Question question;
    question.position = position;
    question.spelling = drawSpelling(spellings);
    // With no previous spelling the comparison fails at once and the first draw stands. With two
    // allowed spellings drawn evenly, the old one survives only if all 22 draws hit it, about once
    // in four million.
    for (int i = 0; i < ExtraSpellingDraws && question.spelling == previousSpelling; ++i)
        question.spelling = drawSpelling(spellings);
    return question;
}

// The weights become whole shares of a draw among the allowed positions, so
// the one random seam serves both draws.
std::optional<Position> QuestionMaker::drawWeighted(const Settings& limits,
                                                    const Weights& weights) {
    constexpr double SharesPerUnit = 1000.0;
    std::vector<std::pair<Position, int>> shares;
    long long total = 0;
    const int last = lastFret(limits);
    for (const int s : enabledStrings(limits, m_table.instrument()))
        for (int fret = firstFret(limits); fret <= last; ++fret) {
            const Position p{s, fret};
            const double weight = weights.has(p) ? weights[p] : 0.0; // off its neck: never
            // A tiny positive weight still gets one share: 0.0004 rounds to 0 and is raised to 1,
            // so it stays possible. Zero and negative weights get none.
            const int share =
                weight > 0 ? std::max(1, static_cast<int>(std::lround(weight * SharesPerUnit))) : 0;
            if (share > 0) {
                shares.push_back({p, share});
                total += share;
            }
        }
    // The sum is kept in a long long because uniform takes int bounds; a total beyond int falls
    // back to the uniform draw.
    if (total <= 0 || total > std::numeric_limits<int>::max())
        return std::nullopt;
    // Walks the shares as segments laid end to end. Weights 0.5 and 2 give 500 and 2000 shares, so
    // pick lies in 0 to 2499; a pick of 700 passes the first, becomes 200 and lands in the second.
    int pick = m_random.uniform(0, static_cast<int>(total) - 1);
    for (const auto& [position, share] : shares) {
        if (pick < share)
            return position;
        pick -= share;
    }
    return shares.back().first;
}

bool QuestionMaker::withinLimits(const Question& question, const Settings& limits) const {
    // The empty test must come first, as the spelling is dereferenced below.
    if (question.empty() || !inRange(question.position, limits))
        return false;
    const SpellingList spellings = allowedSpellings(question.position, limits);
    return std::find(spellings.begin(), spellings.end(), *question.spelling) != spellings.end();
}

Spelling QuestionMaker::drawSpelling(const SpellingList& spellings) {
    const int last = static_cast<int>(spellings.size()) - 1;
    return spellings[static_cast<std::size_t>(m_random.uniform(0, last))];
}

} // namespace kelvaro
