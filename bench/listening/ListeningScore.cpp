/*
 * Sorted answers and notes are walked in step with one shared iterator, so each answer is spent
 * once: on the lead-in count, on a note's verdict or on its extras.
 */
#include "ListeningScore.h"

#include <algorithm>
#include <cstdlib>

namespace kelvaro::listening {

FileScore scoreFile(const std::vector<TrueNote>& notes, std::vector<Answer> answers) {
    std::stable_sort(answers.begin(), answers.end(),
                     [](const Answer& a, const Answer& b) { return a.timeMs < b.timeMs; });
    FileScore score;
    score.notes.resize(notes.size());
    auto next = answers.begin();
    // Testing for empty notes first keeps front() off an empty vector and sends every answer here.
    while (next != answers.end() && (notes.empty() || next->timeMs < notes.front().onsetMs)) {
        ++score.beforeFirstOnset;
        ++next;
    }
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const bool last = i + 1 == notes.size();
        NoteScore& s = score.notes[i];
        int inWindow = 0;
        for (; next != answers.end() && (last || next->timeMs < notes[i + 1].onsetMs); ++next) {
            if (inWindow++ > 0)
                continue;
            s.heardMidi = next->midi;
            s.latencyMs = next->timeMs - notes[i].onsetMs;
            // The remainder also works below the note: 28 against 40 gives -12, an octave, while
            // 58 against 45 gives 13, wrong.
            const int off = next->midi - notes[i].midi;
            s.verdict = off == 0        ? Verdict::Right
                        : off % 12 == 0 ? Verdict::Octave
                                        : Verdict::Wrong;
        }
        s.extra = std::max(0, inWindow - 1);
    }
    return score;
}

} // namespace kelvaro::listening
