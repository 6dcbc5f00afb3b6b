#pragma once

#include "model/Position.h"
#include "model/Question.h"
#include "model/Spelling.h"
#include "model/SpellingTable.h"

namespace kelvaro {

// Judges an answer against the question asked, on the table's instrument.
// Answers are checked against every spelling of the question's position,
// double accidentals included, whatever the question itself was allowed to
// use.
class AnswerJudge {
public:
    explicit AnswerJudge(const SpellingTable& table) : m_table(table) {}

    // A fretboard position: right when it holds the asked spelling; with a
    // forced string only on the asked position.
    bool judgePosition(const Question& question, Position answer, bool forceString) const;

    // A position pressed for a note heard: right on any string where it
    // sounds the same pitch; the same note an octave away is wrong.
    bool judgeHeard(const Question& question, Position answer) const;

    // A note played for a fretboard question: right when it sounds the very
    // pitch asked (an octave off is wrong). With a forced string, a note
    // whose string is known must be played on the asked one; one whose
    // string cannot be told is taken by its pitch.
    bool judgePlayed(const Question& question, int midi, int stringNo, bool forceString) const;

    // A circle button: right when it names the pitch class of the question's
    // position ("b1f" is answered with A sharp).
    bool judgePitchClass(const Question& question, int pitchClass) const;

    // A note written on the staff: right when it is one of the spellings of
    // the question's position.
    bool judgeWritten(const Question& question, const Spelling& written) const;

private:
    const SpellingTable& m_table;
};

} // namespace kelvaro
