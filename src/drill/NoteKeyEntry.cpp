/*
 * Builds one note from typed characters, held as a letter index, an accidental and a mark that a
 * sign was taken. Each character is tried first as a sign on the note already there, then as a
 * letter or part of a syllable, depending on the style. A refused character leaves the entry as it
 * was, while a new name replaces the old note.
 */
#include "drill/NoteKeyEntry.h"

#include <array>
#include <cctype>
#include <string_view>

namespace kelvaro {

namespace {
constexpr std::array<int, 7> LetterPitch = {0, 2, 4, 5, 7, 9, 11}; // C D E F G A B
constexpr int LetterB = 6;

int letterIndex(char lower, NoteNameStyle style) {
    if (style == NoteNameStyle::German && lower == 'h')
        return LetterB;
    static constexpr std::string_view Order = "cdefgab";
    const auto at = Order.find(lower);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

struct Syllable {
    std::string_view text;
    int letter;
};
constexpr std::array<Syllable, 8> Syllables = {
    {{"do", 0}, {"re", 1}, {"mi", 2}, {"fa", 3}, {"sol", 4}, {"la", 5}, {"si", 6}, {"ti", 6}}};

bool startsSyllable(std::string_view typed) {
    for (const Syllable& s : Syllables) {
        if (s.text.starts_with(typed))
            return true;
    }
    return false;
}

int syllableLetter(std::string_view typed) {
    for (const Syllable& s : Syllables) {
        if (s.text == typed)
            return s.letter;
    }
    return -1;
}
} // namespace

void NoteKeyEntry::setStyle(NoteNameStyle style) {
    m_style = style;
    clear();
}

bool NoteKeyEntry::type(char c) {
    // The cast matters because std::tolower is undefined for negative char values.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Signs go first, so in letter styles "a" then "b" gives A flat, and a further "b" starts a
    // new note.
    if (typeSign(lower))
        return true;
    return m_style == NoteNameStyle::Solfege ? typeSyllable(lower) : typeLetter(lower);
}

// One sign a note, right after its name. 'b' is both the German B and the
// flat sign: after a name it is the flat, and a German B is flat already.
bool NoteKeyEntry::typeSign(char lower) {
    if (m_letter < 0 || m_signed)
        return false;
    // Only an unsigned German B can be flat here; it refuses a sharp, while another "b" leaves it
    // at -1.
    const bool germanB = m_style == NoteNameStyle::German && m_accidental < 0;
    if ((lower == '#' || lower == 's') && !germanB) {
        m_accidental = 1;
    } else if (lower == 'b') {
        m_accidental = -1;
    } else {
        return false;
    }
    m_signed = true;
    return true;
}

bool NoteKeyEntry::typeLetter(char lower) {
    const int letter = letterIndex(lower, m_style);
    if (letter < 0)
        return false;
    m_letter = letter;
    m_accidental = m_style == NoteNameStyle::German && lower == 'b' ? -1 : 0;
    m_signed = false;
    return true;
}

// A letter goes on with the syllable begun, or else begins one.
bool NoteKeyEntry::typeSyllable(char lower) {
    std::string typed = m_partial + lower;
    // "s" then "o" grows to "so", but "s" then "r" fits no syllable and starts over at "r".
    if (m_partial.empty() || !startsSyllable(typed)) {
        typed = std::string(1, lower);
        if (!startsSyllable(typed))
            return false;
    }
    m_partial = typed;
    // Stays -1 until the syllable is whole, so a half-typed one has no pitch class.
    m_letter = syllableLetter(typed);
    m_accidental = 0;
    m_signed = false;
    if (m_letter >= 0)
        m_partial.clear();
    return true;
}

std::optional<int> NoteKeyEntry::pitchClass() const {
    if (m_letter < 0)
        return std::nullopt;
    // Adding 12 keeps C flat from going negative: 0 - 1 + 12 gives 11, and B sharp wraps to 0.
    return (LetterPitch[static_cast<std::size_t>(m_letter)] + m_accidental + 12) % 12;
}

std::string NoteKeyEntry::pending() const {
    if (m_letter >= 0)
        return letterName(m_letter, m_accidental, m_style);
    std::string partial = m_partial;
    if (!partial.empty())
        partial[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(partial[0])));
    return partial;
}

void NoteKeyEntry::clear() {
    m_partial.clear();
    m_letter = -1;
    m_accidental = 0;
    m_signed = false;
}

} // namespace kelvaro
