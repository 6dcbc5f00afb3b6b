#pragma once

#include "model/Settings.h"
#include "model/SettingsText.h"

#include <algorithm>
#include <ostream>

namespace kelvaro {

// A failed comparison shows the settings file's lines, not bytes.
inline void PrintTo(const Settings& settings, std::ostream* out) {
    std::string text = SettingsText::format(settings);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::replace(text.begin(), text.end(), '\n', '|');
    *out << text;
}

} // namespace kelvaro
