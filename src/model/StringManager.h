#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

using TextList = std::vector<std::string>;

// The small text utility the note model is built on: a byte-exact search
// from a position and a split at any byte of a delimiter set.
class TStringManager {
public:
    // 1-based position of the first occurrence of pattern at or after start
    // (a start below 1 counts as 1), 0 when absent. An empty pattern never
    // matches, so a careless caller gets 0 instead of a fault.
    static int FindText(std::string_view pattern, std::string_view text, int start);

    // Appends the non-empty pieces of text between delimiter bytes to list
    // (which is not emptied first) and returns it.
    static TextList& SplitText(std::string_view text, TextList& list, std::string_view delimiters);
    static TextList SplitText(std::string_view text, std::string_view delimiters);
};

} // namespace kelvaro
