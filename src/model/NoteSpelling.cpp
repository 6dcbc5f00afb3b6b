#include "model/NoteSpelling.h"

#include <cctype>

namespace kelvaro {

SpellingList splitSpellings(std::string_view cell) {
    return splitText(cell, " ");
}

namespace {
void dropFirstContaining(SpellingList& spellings, std::string_view pattern) {
    for (auto it = spellings.begin(); it != spellings.end(); ++it) {
        if (it->find(pattern) != std::string::npos) {
            spellings.erase(it);
            return;
        }
    }
}
} // namespace

void dropDoubleAccidentals(SpellingList& spellings, bool allowDoubleSharps, bool allowDoubleFlats) {
    if (!allowDoubleSharps)
        dropFirstContaining(spellings, "ss");
    if (!allowDoubleFlats)
        dropFirstContaining(spellings, "ff");
}

std::string preferFlatSpelling(const SpellingList& spellings, std::string fallback) {
    for (const auto& entry : spellings) {
        if (entry.size() == 3 && entry[2] == 'f')
            fallback = entry;
    }
    return fallback;
}

std::string displayName(std::string_view spelling) {
    if (spelling.empty())
        return {};
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spelling[0])));
    std::string result(1, letter);
    // Below octave 0 the octave is a minus and a digit ("b-1f").
    if (spelling.size() > 1 && spelling[1] == '-')
        spelling.remove_prefix(1);
    if (spelling.size() > 2) {
        if (spelling[2] == 'f')
            result = std::string("b") + letter;
        else if (spelling[2] == 's')
            result = std::string("#") + letter;
    }
    if (spelling.size() > 3) {
        if (spelling[3] == 'f')
            result = std::string("bb") + letter;
        else if (spelling[3] == 's')
            result = std::string("##") + letter;
    }
    return result;
}

int pitchClassOf(std::string_view spelling) {
    static constexpr int Naturals[7] = {9, 11, 0, 2, 4, 5, 7}; // a .. g
    if (spelling.size() < 2)
        return -1;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(spelling[0])));
    if (letter < 'a' || letter > 'g')
        return -1;
    int pitch = Naturals[letter - 'a'];
    // Below octave 0 the octave is a minus and a digit ("b-1f").
    const std::size_t signs = spelling[1] == '-' ? 3 : 2;
    if (spelling.size() < signs)
        return -1;
    for (const char sign : spelling.substr(signs)) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(sign)));
        if (c == 's')
            ++pitch;
        else if (c == 'f')
            --pitch;
        else
            return -1;
    }
    return (pitch % 12 + 12) % 12;
}

} // namespace kelvaro
