#pragma once

#include "model/Position.h"
#include "model/Question.h"
#include "model/SpellingTable.h"

#include <string>

namespace kelvaro {

// Judges an answer against the question asked. Answers are checked against
// every spelling of the question's position, double accidentals included,
// whatever the question itself was allowed to use.
class AnswerJudge {
public:
    explicit AnswerJudge(const SpellingTable& table) : m_table(table) {}

    // A fretboard position: right when it holds the asked spelling (letter
    // case ignored); with a forced string only on the asked position.
    bool judgePosition(const Question& question, Position answer, bool forceString) const;

    // A position pressed for a note heard: right on any string where it
    // sounds the same pitch; the same note an octave away is wrong.
    static bool judgeHeard(const Question& question, Position answer);

    // A circle button: right when it names the pitch class of the question's
    // position ("b1f" is answered with A sharp).
    bool judgePitchClass(const Question& question, int pitchClass) const;

    // A note written on the staff ("E2f"): right when it is one of the
    // spellings of the question's position. Nothing written is wrong.
    bool judgeWritten(const Question& question, const std::string& written) const;

private:
    const SpellingTable& m_table;
};

} // namespace kelvaro
