#pragma once

#include <optional>

namespace kelvaro {

// A note name typed on the keyboard, for answers in the notes circle: a
// letter, then '#' or 's' for sharp or 'b' for flat ("bb" is B flat). The
// caller confirms the note with Enter or after a short pause; a new letter
// starts a new note. Flats name their enharmonic circle button.
class NoteKeyEntry {
public:
    // Takes one typed character; false when it is not part of a note name
    // (the note typed so far stays as it was).
    bool type(char c);
    // The pitch class of the note typed so far (C = 0), if any.
    std::optional<int> pitchClass() const;
    void clear();

private:
    int m_letter = -1;    // 0..6 for C..B; -1 while nothing is typed
    int m_accidental = 0; // -1 flat, +1 sharp
};

} // namespace kelvaro
