#include "QuestionMaker.h"

#include "NoteSpelling.h"
#include "Skin.h"

#include <algorithm>
#include <vector>

namespace kelvaro {

namespace {
constexpr int ExtraSpellingDraws = 21;

std::vector<int> enabledStrings(const Settings& limits) {
    std::vector<int> strings;
    for (int s = 1; s <= Settings::StringCount; ++s)
        if (limits.stringEnabled(s))
            strings.push_back(s);
    return strings;
}

// The picture of the skin ends at its last fret, whatever the range says.
int highFretOf(const Settings& limits) {
    return std::min(limits.highFret, skinOrClassical(limits.skin).lastFret);
}
} // namespace

bool QuestionMaker::usable(const Settings& limits) {
    const int high = highFretOf(limits);
    return !enabledStrings(limits).empty() && limits.lowFret >= 0 && limits.lowFret <= high &&
           high < Position::Frets;
}

SpellingList QuestionMaker::allowedSpellings(Position position, const Settings& limits) const {
    SpellingList spellings = m_table.spellingsAt(position);
    dropDoubleAccidentals(spellings, limits.option(Settings::DoubleSharps),
                          limits.option(Settings::DoubleFlats));
    return spellings;
}

std::optional<Question> QuestionMaker::draw(const Settings& limits,
                                            const std::string& previousSpelling) {
    if (!usable(limits))
        return std::nullopt;
    const std::vector<int> strings = enabledStrings(limits);
    Question question;
    question.position.string =
        strings[static_cast<std::size_t>(m_random.uniform(0, int(strings.size()) - 1))];
    question.position.fret = limits.lowFret + m_random.uniform(0, highFretOf(limits) - limits.lowFret);

    const SpellingList spellings = allowedSpellings(question.position, limits);
    if (spellings.empty())
        return std::nullopt; // the built-in table has no such cell
    // A position with a single allowed spelling gives up after the extra
    // draws and asks the same spelling again.
    question.spelling = drawSpelling(spellings);
    for (int i = 0; i < ExtraSpellingDraws && question.spelling == previousSpelling; ++i)
        question.spelling = drawSpelling(spellings);
    return question;
}

bool QuestionMaker::withinLimits(const Question& question, const Settings& limits) const {
    const Position p = question.position;
    if (question.empty() || !p.onBoard() || !limits.stringEnabled(p.string) ||
        p.fret < limits.lowFret || p.fret > highFretOf(limits))
        return false;
    const SpellingList spellings = allowedSpellings(p, limits);
    return std::find(spellings.begin(), spellings.end(), question.spelling) != spellings.end();
}

std::string QuestionMaker::drawSpelling(const SpellingList& spellings) {
    const int last = static_cast<int>(spellings.size()) - 1;
    return spellings[static_cast<std::size_t>(m_random.uniform(0, last))];
}

} // namespace kelvaro
