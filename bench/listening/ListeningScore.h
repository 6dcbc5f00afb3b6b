#pragma once

#include <cstdint>
#include <vector>

namespace kelvaro::listening {

// A note of a benchmark file: when it starts (its note-on) and what it is.
// Notes that are not scored (the lead of a legato pair) still own the time
// up to the next onset, so an answer to them counts against nobody.
struct TrueNote {
    double onsetMs = 0.0;
    int midi = 0;
    bool scored = true;
};

// What a detector reported, and when it could first have been acted on.
struct Answer {
    int midi = 0;
    double timeMs = 0.0;
};

enum class Verdict { Right, Octave, Wrong, Missed };

struct NoteScore {
    Verdict verdict = Verdict::Missed;
    int heardMidi = 0;
    double latencyMs = 0.0; // from the onset to the first answer; 0 when missed
    int extra = 0;          // answers after the first, in the same window
};

struct FileScore {
    std::vector<NoteScore> notes; // one per true note, in the order given
    int beforeFirstOnset = 0;     // answers before any note started: false answers
};

// Each note is judged by the first answer between its onset and the next
// note's onset (the last note's window runs to the end of the file): the
// exact MIDI note is right, a whole number of octaves away is an octave
// error, anything else is wrong, and no answer is a miss. Later answers in
// the window are extra answers to the same pluck. Notes must be sorted by
// onset; answers may come in any order.
FileScore scoreFile(const std::vector<TrueNote>& notes, std::vector<Answer> answers);

} // namespace kelvaro::listening
