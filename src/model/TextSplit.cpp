/*
 * Splits text in one forward scan, copying each piece out.
 */
#include "model/TextSplit.h"

#include <algorithm>

namespace kelvaro {

TextList splitText(std::string_view text, std::string_view delimiters) {
    TextList pieces;
    std::size_t pos = 0;
    while ((pos = text.find_first_not_of(delimiters, pos)) != std::string_view::npos) {
        // npos is the largest size_t, so min ends the last piece at text.size().
        const std::size_t end = std::min(text.find_first_of(delimiters, pos), text.size());
        pieces.emplace_back(text.substr(pos, end - pos));
        pos = end;
    }
    return pieces;
}

} // namespace kelvaro
