/*
 * Turns note texts into spellings and back, and works out pitches from them. parse() keeps letter,
 * octave and signs within the ranges of the struct; the other functions don't check them, and
 * letter indexes the tables directly. The octave belongs to the letter, so an accidental can carry
 * the pitch over an octave border: "b0s" has the same MIDI number as "c1", 48.
 */
#include "model/Spelling.h"

#include <cctype>

namespace kelvaro {

namespace {
constexpr std::string_view Letters = "cdefgab";
// The text octave 0 starts at the written C2 (MIDI 36).
constexpr int MidiOfOctaveZero = 36;

char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
} // namespace

std::optional<Spelling> Spelling::parse(std::string_view text) {
    if (text.size() < 2)
        return std::nullopt;
    const auto letter = Letters.find(lower(text[0]));
    if (letter == std::string_view::npos)
        return std::nullopt;
    std::size_t pos = 1;
    const bool negative = text[pos] == '-';
    if (negative)
        ++pos;
    if (pos >= text.size() || !std::isdigit(static_cast<unsigned char>(text[pos])))
        return std::nullopt;
    const int octave = (text[pos] - '0') * (negative ? -1 : 1);
    if (octave < MinOctave || octave > MaxOctave)
        return std::nullopt;
    // Only one octave digit is read, so in "c10" the 0 is taken for a sign and refused.
    ++pos;
    const std::string_view signs = text.substr(pos);
    if (signs.size() > 2)
        return std::nullopt;
    int accidental = 0;
    for (const char sign : signs) {
        const char c = lower(sign);
        if (c != 's' && c != 'f')
            return std::nullopt;
        // "sf" and "fs" are no spellings: the two signs must agree.
        if (accidental != 0 && (c == 's') != (accidental > 0))
            return std::nullopt;
        accidental += c == 's' ? 1 : -1;
    }
    return Spelling{static_cast<int>(letter), accidental, octave};
}

Spelling Spelling::natural(int staffStep) {
    // Division truncates towards zero, so negative steps are shifted to round down: step -1 gives
    // octave -1 and letter 6, "b-1".
    const int octave = staffStep >= 0 ? staffStep / 7 : (staffStep - 6) / 7;
    return Spelling{staffStep - octave * 7, 0, octave};
}

std::string Spelling::text() const {
    std::string out(1, Letters[static_cast<std::size_t>(letter)]);
    out += std::to_string(octave);
    if (accidental > 0)
        out.append(static_cast<std::size_t>(accidental), 's');
    else if (accidental < 0)
        out.append(static_cast<std::size_t>(-accidental), 'f');
    return out;
}

int Spelling::writtenMidi() const {
    return MidiOfOctaveZero + octave * 12 + NaturalSemitones[letter] + accidental;
}

int Spelling::pitchClass() const {
    // Adding 12 keeps C flat from giving -1: it becomes 11, and B sharp wraps to 0.
    return ((NaturalSemitones[letter] + accidental) % 12 + 12) % 12;
}

bool Spelling::isCommon() const {
    constexpr int E = 2, F = 3, B = 6, C = 0;
    if (accidental == 1)
        return letter != E && letter != B;
    if (accidental == -1)
        return letter != F && letter != C;
    return accidental == 0;
}

} // namespace kelvaro
