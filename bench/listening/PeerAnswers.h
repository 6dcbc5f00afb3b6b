#pragma once

#include "ListeningScore.h"

#include <string>
#include <vector>

namespace kelvaro::listening {

// The peer detector's command-line tools, run as separate programs on the
// same files, their output turned into answers.

// aubionotes prints one line per note, "MIDI START END" in seconds (some
// versions print a lone start time for a note-off). A note is answered at
// the start time it prints.
std::vector<Answer> parseAubioNotes(const std::string& text);

// A pitch track (aubiopitch: "TIME MIDI" per frame, 0 for no pitch) and the
// onsets of aubioonset ("TIME" per line), both in seconds, become answers
// by the rule the program's listener follows: after each rise in level
// (an onset), the first time Steady frames in a row agree on the nearest
// note, and stay within half a semitone of each other, that note is
// answered at the end of the last of those frames; then nothing until the
// next onset.
inline constexpr int Steady = 3;
std::vector<Answer> answersFromPitchTrack(const std::string& pitchText,
                                          const std::string& onsetText, double frameMs);

} // namespace kelvaro::listening
