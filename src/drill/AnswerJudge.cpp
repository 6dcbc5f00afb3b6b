/*
 * Decides right or wrong either from the table's spellings of a position or by comparing sounding
 * MIDI pitches on the table's instrument. Nothing is kept between calls, so the judgements may
 * come in any order.
 */
#include "drill/AnswerJudge.h"

#include <algorithm>

namespace kelvaro {

namespace {
bool contains(const SpellingList& spellings, const Spelling& spelling) {
    return std::find(spellings.begin(), spellings.end(), spelling) != spellings.end();
}
} // namespace

bool AnswerJudge::judgePosition(const Question& question, Position answer, bool forceString) const {
    // The empty check must come first, because the question's optional spelling is dereferenced
    // right after it.
    if (question.empty() || !contains(m_table.spellingsAt(answer), *question.spelling))
        return false;
    return !forceString || answer == question.position;
}

bool AnswerJudge::judgeHeard(const Question& question, Position answer) const {
    const Instrument& instrument = m_table.instrument();
    // Both positions are checked before either pitch is computed; one off the instrument makes the
    // answer wrong.
    return instrument.has(question.position) && instrument.has(answer) &&
           instrument.soundingMidi(answer) == instrument.soundingMidi(question.position);
}

bool AnswerJudge::judgePlayed(const Question& question, int midi, int stringNo,
                              bool forceString) const {
    const Instrument& instrument = m_table.instrument();
    if (!instrument.has(question.position) || midi != instrument.soundingMidi(question.position))
        return false;
    // With string 2 asked and forced, stringNo 0 or 2 passes and 3 fails.
    return !forceString || stringNo == 0 || stringNo == question.position.string;
}

bool AnswerJudge::judgePitchClass(const Question& question, int pitchClass) const {
    const SpellingList& spellings = m_table.spellingsAt(question.position);
    // All spellings of one position share a pitch class, so the first suffices; the empty check
    // guards front().
    return !spellings.empty() && spellings.front().pitchClass() == pitchClass;
}

bool AnswerJudge::judgeWritten(const Question& question, const Spelling& written) const {
    return contains(m_table.spellingsAt(question.position), written);
}

} // namespace kelvaro
