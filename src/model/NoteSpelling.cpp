/*
 * Narrows a list of spellings by its accidentals and turns a spelling text into a sign-first name.
 * The list functions look only at the accidental of each entry, while displayName reads characters
 * by their place in the text.
 */
#include "model/NoteSpelling.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

namespace {
void dropFirstWith(SpellingList& spellings, int accidental) {
    const auto it = std::find_if(spellings.begin(), spellings.end(),
                                 [&](const Spelling& s) { return s.accidental == accidental; });
    // A list without such an entry stays as it is, and erasing end() would be undefined.
    if (it != spellings.end())
        spellings.erase(it);
}
} // namespace

void dropDoubleAccidentals(SpellingList& spellings, bool allowDoubleSharps, bool allowDoubleFlats) {
    if (!allowDoubleSharps)
        dropFirstWith(spellings, 2);
    if (!allowDoubleFlats)
        dropFirstWith(spellings, -2);
}

Spelling preferFlatSpelling(const SpellingList& spellings, Spelling fallback) {
    // The loop runs to the end, so a later single flat replaces an earlier one; double flats do
    // not count.
    for (const Spelling& entry : spellings) {
        if (entry.accidental == -1)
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
    // The first mark now stands at index 2, with or without a minus: "b-1f" has become "-1f", and
    // the letter was saved before.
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

} // namespace kelvaro
