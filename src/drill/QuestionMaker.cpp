#include "QuestionMaker.h"

#include "NoteSpelling.h"

#include <vector>

namespace kelvaro {

namespace {
constexpr int ClassicalLastFret = 19;
constexpr int ExtraSpellingDraws = 21;

// The string numbers of the set, one per digit and in order, so a uniform
// position in the set stays a uniform position here. Characters that name
// no string are left out instead of reading outside the table.
std::vector<int> usableStrings(const std::string& stringSet) {
    std::vector<int> strings;
    for (const char c : stringSet) {
        if (c >= '1' && c <= '6')
            strings.push_back(c - '0');
    }
    return strings;
}

int effectiveHighFret(const UserLimits& limits) {
    if (limits.SkinName == "classical" && limits.HighFret >= 20)
        return ClassicalLastFret;
    return limits.HighFret;
}
} // namespace

QuestionMaker::QuestionMaker(DrillState& state, UserLimits& limits, const SpellingTable& table,
                             DrillServices services)
    : m_state(state), m_limits(limits), m_table(table), m_services(std::move(services)) {}

bool QuestionMaker::LimitsUsable(const UserLimits& limits) {
    const int high = effectiveHighFret(limits);
    return !usableStrings(limits.StringSet).empty() && limits.LowFret >= 0 &&
           limits.LowFret <= high && high < SpellingTable::Frets;
}

std::optional<tnota> QuestionMaker::NextQuestion() {
    // The classical picture ends at fret 19; the shared limit itself follows.
    m_limits.HighFret = effectiveHighFret(m_limits);
    if (!LimitsUsable(m_limits))
        return std::nullopt;

    RandomSource& random = m_services.random();
    const std::vector<int> strings = usableStrings(m_limits.StringSet);
    tnota question;
    question.StringNo = strings[static_cast<size_t>(random.uniform(0, int(strings.size()) - 1))];
    question.Fret = m_limits.LowFret + random.uniform(0, m_limits.HighFret - m_limits.LowFret);

    const PreferenceSource& preferences = m_services.preferences();
    SpellingList spellings;
    SplitSpellings(m_table.cell(question.StringNo, question.Fret), spellings);
    DropDoubleAccidentals(spellings, preferences.allowDoubleSharps(),
                          preferences.allowDoubleFlats());
    if (spellings.empty())
        return std::nullopt; // the built-in table has no such cell

    // Avoid asking the same spelling twice in a row; a position with a single
    // allowed spelling gives up after the extra draws and asks it again.
    question.Note = drawSpelling(spellings);
    for (int i = 0; i < ExtraSpellingDraws && question.Note == m_state.PreviousQuestion.Note; ++i)
        question.Note = drawSpelling(spellings);

    if (m_state.RepeatQuestion && repeatable(m_state.CurrentQuestion))
        question = m_state.CurrentQuestion;
    m_state.PreviousQuestion = question;
    return question;
}

std::string QuestionMaker::drawSpelling(const SpellingList& spellings) {
    const int last = static_cast<int>(spellings.size()) - 1;
    return spellings[static_cast<size_t>(m_services.random().uniform(0, last))];
}

// A question answered wrongly is asked again, also in the next drill, as long
// as its position still exists on the fretboard picture shown (the skin may
// have changed in between).
bool QuestionMaker::repeatable(const tnota& question) const {
    return !question.Note.empty() && question.StringNo >= 1 &&
           question.StringNo <= SpellingTable::Strings && question.Fret >= 0 &&
           question.Fret <= LastFretOf(m_limits.SkinName);
}

} // namespace kelvaro
