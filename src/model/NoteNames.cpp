/*
 * Turns a letter, a spelling text or a pitch class into the name the user reads in English, German
 * or solfège style. Both noteName overloads and pitchClassNames end in letterName, which checks
 * the ranges and applies the style. Bad input gives an empty result. Nothing here keeps state, so
 * calls may come in any order.
 */
#include "model/NoteNames.h"

#include <array>
#include <cctype>

namespace kelvaro {

namespace {
// Letters, Syllables and LetterPitch share one index, 0 = C to 6 = B, so their order must stay in
// step.
constexpr std::array<std::string_view, 7> Letters = {"C", "D", "E", "F", "G", "A", "B"};
constexpr std::array<std::string_view, 7> Syllables = {"Do", "Re", "Mi", "Fa", "Sol", "La", "Si"};
constexpr std::array<int, 7> LetterPitch = {0, 2, 4, 5, 7, 9, 11};
constexpr int LetterB = 6;

// At most one of the two loops runs; zero gives no sign.
std::string signs(int accidental) {
    std::string result;
    for (int i = 0; i < accidental; ++i)
        result += SharpSign;
    for (int i = 0; i > accidental; --i)
        result += FlatSign;
    return result;
}

// 0 = C .. 6 = B for a letter of a spelling; -1 for anything else.
int letterOf(char c) {
    // The order starts at c, so the place found is the index into the tables above.
    static constexpr std::string_view Order = "cdefgab";
    // std::tolower is undefined for negative values, hence the unsigned char cast first.
    const auto at = Order.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
} // namespace

std::string letterName(int letter, int accidental, NoteNameStyle style) {
    if (letter < 0 || letter > 6 || accidental < -2 || accidental > 2)
        return {};
    const auto index = static_cast<std::size_t>(letter);
    switch (style) {
    case NoteNameStyle::Solfege:
        return std::string(Syllables[index]) + signs(accidental);
    case NoteNameStyle::German:
        // German's B is the flat one, so a flat B takes one sign fewer.
        if (letter == LetterB)
            return accidental < 0 ? "B" + signs(accidental + 1) : "H" + signs(accidental);
        break;
    case NoteNameStyle::English:
        break;
    }
    return std::string(Letters[index]) + signs(accidental);
}

std::string noteName(std::string_view spelling, NoteNameStyle style) {
    // Below octave 0 the octave is a minus and a digit ("b-1f").
    const bool belowZero = spelling.size() > 2 && spelling[1] == '-';
    const std::size_t digit = belowZero ? 2 : 1;
    // One octave digit is required and at most two marks may follow it.
    if (spelling.size() < digit + 1 || spelling.size() > digit + 3 ||
        !std::isdigit(static_cast<unsigned char>(spelling[digit])))
        return {};
    const std::string_view marks = spelling.substr(digit + 1);
    int accidental = 0;
    if (marks == "s" || marks == "ss")
        accidental = static_cast<int>(marks.size());
    else if (marks == "f" || marks == "ff")
        accidental = -static_cast<int>(marks.size());
    else if (!marks.empty())
        return {};
    // A letter that is not c to b arrives as -1, which letterName answers with an empty name.
    return letterName(letterOf(spelling[0]), accidental, style);
}

std::string noteName(const Spelling& spelling, NoteNameStyle style) {
    return letterName(spelling.letter, spelling.accidental, style);
}

std::vector<std::string> pitchClassNames(int pitchClass, NoteNameStyle style) {
    if (pitchClass < 0 || pitchClass > 11)
        return {};
    for (int letter = 0; letter < 7; ++letter) {
        if (LetterPitch[static_cast<std::size_t>(letter)] == pitchClass)
            return {letterName(letter, 0, style)};
    }
    // A black key lies a semitone above one letter and below the next.
    int below = 0;
    // Pitch class 10 stops at below = 5 (A), because B at 11 is not under 10, giving A♯ and B♭.
    // The white keys have returned by now, so pitchClass is at most 10 and the index never passes
    // 6.
    while (LetterPitch[static_cast<std::size_t>(below) + 1] < pitchClass)
        ++below;
    return {letterName(below, 1, style), letterName(below + 1, -1, style)};
}

std::string pitchClassName(int pitchClass, NoteNameStyle style) {
    std::string joined;
    // The slash goes before each name but the first; no names leave the text empty.
    for (const std::string& name : pitchClassNames(pitchClass, style))
        joined += (joined.empty() ? "" : "/") + name;
    return joined;
}

std::string_view circleFaceFolder(NoteNameStyle style) {
    switch (style) {
    case NoteNameStyle::German:
        return "circle/german/";
    case NoteNameStyle::Solfege:
        return "circle/solfege/";
    case NoteNameStyle::English:
        break;
    }
    return "circle/";
}

} // namespace kelvaro
