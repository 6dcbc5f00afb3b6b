#pragma once

#include "model/NoteNames.h"

#include <optional>
#include <string>

namespace kelvaro {

// A note name typed on the keyboard, for answers in the notes circle, in
// the style of the names the user reads. The caller confirms the note with
// Enter or after a short pause; a new name starts a new note. Flats name
// their enharmonic circle button.
//
// English: a letter, then '#' or 's' for sharp or 'b' for flat ("bb" is B
// flat). German: the same, with 'h' for B and 'b' alone for B flat ("bb"
// stays B flat). Solfège: a syllable (do re mi fa sol la si, or ti for si),
// then '#', 's' or 'b'; right after a syllable an 's' is the sharp, so Sol
// or Si after another syllable waits for the confirmation first.
class NoteKeyEntry {
public:
    explicit NoteKeyEntry(NoteNameStyle style = NoteNameStyle::English) : m_style(style) {}

    // A new style drops the note typed so far.
    void setStyle(NoteNameStyle style);
    NoteNameStyle style() const { return m_style; }
    // Takes one typed character; false when it is not part of a note name
    // (the note typed so far stays as it was).
    bool type(char c);
    // The pitch class of the note typed so far (C = 0), if a whole name is
    // typed.
    std::optional<int> pitchClass() const;
    // What has been typed so far, as the user reads it: the name in the
    // user's style with its sign ("F♯", "Sol♭", German "B"), or the start of
    // a syllable ("So"); empty when nothing is typed.
    std::string pending() const;
    void clear();

private:
    bool typeSign(char lower);
    bool typeLetter(char lower);
    bool typeSyllable(char lower);

    NoteNameStyle m_style;
    std::string m_partial; // the start of a syllable not yet whole
    int m_letter = -1;     // 0..6 for C..B; -1 while no whole name is typed
    int m_accidental = 0;  // -1 flat, +1 sharp
    bool m_signed = false; // a sign was typed after the name
};

} // namespace kelvaro
