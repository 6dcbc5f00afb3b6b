#pragma once

#include "DrillState.h"
#include "SpellingTable.h"

#include <string>

namespace kelvaro {

// Judges an answer against the question being asked. Answers are checked
// against every spelling of the question's position, double accidentals
// included, whatever the question itself was allowed to use.
class AnswerJudge {
public:
    explicit AnswerJudge(const SpellingTable& table) : m_table(table) {}

    // A fretboard position: right when it holds the asked spelling (letter
    // case ignored); with a forced string only on the asked position.
    bool CheckFretboardAnswer(const tnota& question, bool forceString, int stringNo,
                              int fret) const;

    // A circle name: right when it names the pitch class of the question's
    // position ("b1f" is answered with "as").
    bool CheckCircleAnswer(const tnota& question, const std::string& name) const;

    // A note written in the staff ("E2f"): right when it is one of the
    // spellings of the question's position. Nothing written is wrong.
    bool CheckWrittenAnswer(const tnota& question, const std::string& written) const;

private:
    const SpellingTable& m_table;
};

} // namespace kelvaro
