#pragma once

#include "model/Settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro {

// The text form of the settings file: twenty lines ended by CR LF, booleans
// as "-1" and "0". Reading is lenient about what editors do to a file (line
// ends, boolean words, spaces, a byte order mark) so that hand-edited files
// load; writing always uses the one form above.
class SettingsText {
public:
    // The file's lines, at most the first twenty. A line ends at CR LF, a
    // lone CR or a lone LF; a UTF-8 byte order mark before the first line is
    // skipped, a NUL byte ends its own line (the lines after it still
    // count), and spaces and tabs around each value are trimmed.
    static std::vector<std::string> splitLines(std::string_view text);

    // An optionally signed decimal integer that fits an int.
    static std::optional<int> readInteger(std::string_view text);

    // A number (true when not zero) or "True"/"False" in any letter case.
    static std::optional<bool> readBoolean(std::string_view text);

    static std::string format(const Settings& settings);
};

} // namespace kelvaro
