#include "NoteSpelling.h"

#include <cctype>

namespace kelvaro {

void SplitSpellings(std::string_view cell, SpellingList& spellings) {
    spellings.clear();
    TStringManager::SplitText(cell, spellings, " ");
}

namespace {
void dropFirstContaining(SpellingList& spellings, std::string_view pattern) {
    for (auto it = spellings.begin(); it != spellings.end(); ++it) {
        if (TStringManager::FindText(pattern, *it, 1) > 0) {
            spellings.erase(it);
            return;
        }
    }
}
} // namespace

void DropDoubleAccidentals(SpellingList& spellings, bool allowDoubleSharps, bool allowDoubleFlats) {
    if (!allowDoubleSharps)
        dropFirstContaining(spellings, "ss");
    if (!allowDoubleFlats)
        dropFirstContaining(spellings, "ff");
}

std::string PreferFlatSpelling(const SpellingList& spellings, std::string fallback) {
    for (const auto& entry : spellings) {
        if (entry.size() == 3 && entry[2] == 'f')
            fallback = entry;
    }
    return fallback;
}

std::string DisplayName(std::string_view spelling) {
    if (spelling.empty())
        return {};
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(spelling[0])));
    std::string result(1, letter);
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
