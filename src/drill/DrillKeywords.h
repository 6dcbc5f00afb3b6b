#pragma once

#include <string_view>

namespace kelvaro {

// Question kinds: how a question is shown and where it is answered.
inline constexpr std::string_view NameNoteKind = "namenote";
inline constexpr std::string_view ShowNoteKind = "shownote";
inline constexpr std::string_view WriteNoteKind = "writenote";

// Drill modes: a fixed time or a fixed number of questions.
inline constexpr std::string_view TimeMode = "time";
inline constexpr std::string_view NumberMode = "number";

} // namespace kelvaro
