#pragma once

#include <QString>

#include <string_view>

namespace kelvaro {

// Note names as a screen reader should speak them: words instead of the
// sharp and flat signs, which speech synthesisers read badly or not at all.

// "C", "C sharp or D flat" ... for pitch class 0 (C) .. 11 (B); empty outside.
QString spokenPitchClass(int pitchClass);
// One spelling's letter and accidental in words ("E2f" -> "E flat"); empty for
// a text that is no spelling.
QString spokenSpelling(std::string_view spelling);

} // namespace kelvaro
