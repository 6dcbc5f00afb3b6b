#pragma once

#include "model/Position.h"

#include <QString>

#include <vector>

namespace kelvaro {

// The words the user sees for the drill choices: the entries of the
// preferences' drill-mode and drill-type lists, each type's description,
// and the lines a drill's summary adds. The lists, the preferences' description and the drill info
// dialog all take them from here. Indexes are those of the settings file;
// any other index has an empty text.
struct DrillTexts {
    static QString modeName(int drillMode); // "20 questions"
    static QString typeName(int drillType); // "Show note"
    static QString description(int drillType);
    // The keys that answer a drill type's questions on an instrument of so
    // many strings, one line for below its description; and the fretboard's
    // tip, which also says what the keys do outside a drill (empty for types
    // answered elsewhere).
    static QString keysLine(int drillType, int strings);
    // What the drill info dialog shows before a drill: the description with
    // the keys line below it.
    static QString briefing(int drillType, int strings);
    static QString fretboardKeysTip(int drillType, int strings);

    // The lines a drill's summary adds below its score: "median answer
    // time: 2.4 s" (no figure for -1, nothing answered) and "missed: string
    // 6, fret 5; string 1, fret 0" ("missed: none"), whatever the string's
    // number.
    static QString medianTimeLine(int medianMs);
    static QString missedLine(const std::vector<Position>& missed);
    static QString positionName(Position position); // "string 6, fret 5"
};

} // namespace kelvaro
