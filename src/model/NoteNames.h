#pragma once

#include "model/Settings.h"
#include "model/Spelling.h"

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// The note names the user reads, in the style chosen on the Display tab.
// Only what is shown follows the style: spellings stay the program's own
// texts wherever they are stored or exported.
//
// Names are written letter first, as they are read aloud ("F♯", "Sol♭").
// Doubles repeat the sign ("C♯♯", "E♭♭"): the fonts the program draws with
// have no double-sharp or double-flat sign.
//
// German names B natural "H" and B flat "B". Its other spellings follow
// from those two: B double flat is "B♭", B sharp "H♯", B double sharp
// "H♯♯". Solfège names B "Si".
using NoteNameStyle = Settings::NoteNames;

inline constexpr std::string_view SharpSign = "\u266F";
inline constexpr std::string_view FlatSign = "\u266D";

// The name of a letter (0 = C .. 6 = B) raised (+) or lowered (-) by up to
// two semitones; empty outside those ranges.
std::string letterName(int letter, int accidental, NoteNameStyle style);

// The name of a spelling ("f1s" -> "F♯"); empty for a text that is no
// spelling.
std::string noteName(std::string_view spelling, NoteNameStyle style);
std::string noteName(const Spelling& spelling, NoteNameStyle style);

// The names of a pitch class (0 = C .. 11 = B): a white key's one name, or
// a black key's sharp name and then its flat name. None outside 0..11.
std::vector<std::string> pitchClassNames(int pitchClass, NoteNameStyle style);

// The names of a pitch class as one text: "C", "C♯/D♭".
std::string pitchClassName(int pitchClass, NoteNameStyle style);

// Where the art generator puts a style's circle faces, under ":/art/".
std::string_view circleFaceFolder(NoteNameStyle style);

} // namespace kelvaro
