#include "AnswerJudge.h"

#include "NoteSpelling.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

namespace {
std::string lowerCase(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool contains(const SpellingList& spellings, const std::string& spelling) {
    return std::find(spellings.begin(), spellings.end(), spelling) != spellings.end();
}
} // namespace

bool AnswerJudge::CheckFretboardAnswer(const tnota& question, bool forceString, int stringNo,
                                       int fret) const {
    SpellingList spellings;
    SplitSpellings(m_table.cell(stringNo, fret), spellings);
    if (!contains(spellings, lowerCase(question.Note)))
        return false;
    return !forceString || (stringNo == question.StringNo && fret == question.Fret);
}

bool AnswerJudge::CheckCircleAnswer(const tnota& question, const std::string& name) const {
    SpellingList spellings;
    SplitSpellings(m_table.cell(question.StringNo, question.Fret), spellings);
    if (spellings.empty() || spellings.front().empty())
        return false;
    // The first spelling is the natural or single-sharp one: its letter and
    // its accidental, without the octave, is the circle name.
    const std::string& first = spellings.front();
    std::string key(1, first[0]);
    if (first.size() > 2)
        key += first[2];
    return name == key;
}

bool AnswerJudge::CheckWrittenAnswer(const tnota& question, const std::string& written) const {
    if (written.empty())
        return false;
    SpellingList spellings;
    SplitSpellings(m_table.cell(question.StringNo, question.Fret), spellings);
    return contains(spellings, lowerCase(written));
}

} // namespace kelvaro
