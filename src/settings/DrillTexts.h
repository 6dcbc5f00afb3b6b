#pragma once

#include <QString>

namespace kelvaro {

// The words the user sees for the drill choices: the entries of the
// preferences' drill-mode and drill-type lists, and each type's
// description. The lists, the preferences' description and the drill info
// dialog all take them from here. Indexes are those of the settings file;
// any other index has an empty text.
struct DrillTexts {
    static QString modeName(int drillMode); // "20 questions"
    static QString typeName(int drillType); // "Show note"
    static QString description(int drillType);
};

} // namespace kelvaro
