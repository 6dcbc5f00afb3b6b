#include "NoteKeyEntry.h"

#include <array>
#include <cctype>

namespace kelvaro {

namespace {
constexpr std::array<int, 7> LetterPitch = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B

int letterIndex(char c) {
    switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'c':
        return 0;
    case 'd':
        return 1;
    case 'e':
        return 2;
    case 'f':
        return 3;
    case 'g':
        return 4;
    case 'a':
        return 5;
    case 'b':
        return 6;
    default:
        return -1;
    }
}
} // namespace

// 'b' is both a letter and the flat sign: after a letter without a sign it
// is the flat, otherwise it starts a B.
bool NoteKeyEntry::type(char c) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (m_letter >= 0 && m_accidental == 0) {
        if (lower == '#' || lower == 's') {
            m_accidental = 1;
            return true;
        }
        if (lower == 'b') {
            m_accidental = -1;
            return true;
        }
    }
    const int letter = letterIndex(c);
    if (letter < 0)
        return false;
    m_letter = letter;
    m_accidental = 0;
    return true;
}

std::optional<int> NoteKeyEntry::pitchClass() const {
    if (m_letter < 0)
        return std::nullopt;
    return (LetterPitch[static_cast<std::size_t>(m_letter)] + m_accidental + 12) % 12;
}

void NoteKeyEntry::clear() {
    m_letter = -1;
    m_accidental = 0;
}

} // namespace kelvaro
