/*
 * Stateless scans over the caller's text; the SplitText that returns by value runs the appending
 * one on a fresh list.
 */
#include "StringManager.h"

namespace kelvaro {

int TStringManager::FindText(std::string_view pattern, std::string_view text, int start) {
    if (pattern.empty())
        return 0;
    if (start < 1)
        start = 1;
    if (text.size() < static_cast<size_t>(start))
        return 0;
    // Offsets are 0-based, positions 1-based: "b" in "abcb" from 3 searches at offset 2, hits 3
    // and returns 4.
    const auto at = text.find(pattern, static_cast<size_t>(start - 1));
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

TextList& TStringManager::SplitText(std::string_view text, TextList& list,
                                    std::string_view delimiters) {
    size_t pos = 0;
    while (pos < text.size()) {
        pos = text.find_first_not_of(delimiters, pos);
        if (pos == std::string_view::npos)
            break;
        const auto end = text.find_first_of(delimiters, pos);
        const auto stop = end == std::string_view::npos ? text.size() : end;
        list.emplace_back(text.substr(pos, stop - pos));
        // stop lies past pos, so each round advances; the next find_first_not_of skips the
        // delimiter there.
        pos = stop;
    }
    return list;
}

TextList TStringManager::SplitText(std::string_view text, std::string_view delimiters) {
    TextList list;
    SplitText(text, list, delimiters);
    return list;
}

} // namespace kelvaro
