#include "drill/AnswerJudge.h"

#include "model/NoteSpelling.h"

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

bool AnswerJudge::judgePosition(const Question& question, Position answer, bool forceString) const {
    if (!contains(m_table.spellingsAt(answer), lowerCase(question.spelling)))
        return false;
    return !forceString || answer == question.position;
}

bool AnswerJudge::judgeHeard(const Question& question, Position answer) const {
    const Instrument& instrument = m_table.instrument();
    return instrument.has(question.position) && instrument.has(answer) &&
           instrument.soundingMidi(answer) == instrument.soundingMidi(question.position);
}

bool AnswerJudge::judgePlayed(const Question& question, int midi, int stringNo,
                              bool forceString) const {
    const Instrument& instrument = m_table.instrument();
    if (!instrument.has(question.position) || midi != instrument.soundingMidi(question.position))
        return false;
    return !forceString || stringNo == 0 || stringNo == question.position.string;
}

bool AnswerJudge::judgePitchClass(const Question& question, int pitchClass) const {
    const SpellingList spellings = m_table.spellingsAt(question.position);
    // The first spelling is the natural or single-sharp one, whose letter and
    // sign name a circle button.
    return !spellings.empty() && pitchClass >= 0 && pitchClass < 12 &&
           pitchClassOf(spellings.front()) == pitchClass;
}

bool AnswerJudge::judgeWritten(const Question& question, const Spelling& written) const {
    return contains(m_table.spellingsAt(question.position), written.text());
}

} // namespace kelvaro
