#pragma once

#include "model/Spelling.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// Failed expectations print a spelling by its text form.
inline void PrintTo(const Spelling& spelling, std::ostream* out) {
    *out << spelling.text();
}

namespace testing {

// A spelling from its text form, for tables of cases ("f1s").
inline Spelling spelled(std::string_view text) {
    return Spelling::parse(text).value();
}

// The text forms of spellings, in order.
inline std::vector<std::string> texts(const SpellingList& spellings) {
    std::vector<std::string> out;
    for (const Spelling& s : spellings)
        out.push_back(s.text());
    return out;
}

// Spellings as a cell of the built-in table writes them: text forms between
// single spaces.
inline std::string cellText(const SpellingList& spellings) {
    std::string cell;
    for (const Spelling& s : spellings)
        cell += (cell.empty() ? "" : " ") + s.text();
    return cell;
}

} // namespace testing
} // namespace kelvaro
