#pragma once

// The spellings a Write note answer can take on an instrument: every
// spelling of every position it plays with one sign at most (the staff
// writes no double signs), in the form the staff's pointer and keys write
// them, the letter in upper case ("E5f", "B-1").
#include "model/Instrument.h"
#include "model/SpellingTable.h"

#include <cctype>
#include <set>
#include <string>

namespace kelvaro::test {

inline std::set<std::string> writableSpellings(const Instrument& instrument) {
    const SpellingTable table(instrument);
    std::set<std::string> spellings;
    for (int s = 1; s <= instrument.strings(); ++s)
        for (int fret = instrument.firstFret(); fret <= instrument.frets; ++fret)
            for (const Spelling& written : table.spellingsAt({s, fret})) {
                if (written.accidental < -1 || written.accidental > 1)
                    continue;
                std::string spelling = written.text();
                spelling[0] =
                    static_cast<char>(std::toupper(static_cast<unsigned char>(spelling[0])));
                spellings.insert(spelling);
            }
    return spellings;
}

} // namespace kelvaro::test
