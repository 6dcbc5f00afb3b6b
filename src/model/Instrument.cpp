/*
 * Answers pitch questions about an instrument and converts between MIDI numbers, note names and
 * tuning texts. The text names the lowest string first while openMidi starts with string 1, so
 * tuningText walks the vector backwards and parseTuning reverses the words again. Both go through
 * the single-note converters, midiName and midiOfName. Parsing reports failure by value: -1 for a
 * note, an empty vector for a tuning.
 */
#include "model/Instrument.h"

#include "model/Spelling.h"
#include "model/TextSplit.h"

#include <algorithm>
#include <cctype>

namespace kelvaro {

int Instrument::lowestMidi() const {
    return openMidi.empty() ? 0 : *std::min_element(openMidi.begin(), openMidi.end());
}

int Instrument::highestMidi() const {
    // Searches all strings because a re-entrant tuning isn't sorted; standard guitar gives 64 + 22
    // = 86.
    return openMidi.empty() ? 0 : *std::max_element(openMidi.begin(), openMidi.end()) + frets;
}

bool Instrument::standardSixString() const {
    return family == InstrumentFamily::Guitar &&
           openMidi == std::vector<int>{64, 59, 55, 50, 45, 40};
}

std::string Instrument::tuningText() const {
    std::string out;
    for (auto it = openMidi.rbegin(); it != openMidi.rend(); ++it) {
        if (!out.empty())
            out += ' ';
        out += midiName(*it);
    }
    return out;
}

std::string midiName(int midi) {
    static constexpr const char* Names[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                            "F#", "G",  "G#", "A",  "A#", "B"};
    // Division truncates towards zero, so negative notes are shifted by 11 to round down: 40 gives
    // octave 2, and -1 gives -2.
    const int octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1;
    return Names[((midi % 12) + 12) % 12] + std::to_string(octave);
}

int midiOfName(std::string_view name) {
    static constexpr std::string_view Letters = "cdefgab";
    if (name.size() < 2)
        return -1;
    const auto letter =
        Letters.find(static_cast<char>(std::tolower(static_cast<unsigned char>(name[0]))));
    if (letter == std::string_view::npos)
        return -1;
    std::size_t pos = 1;
    int accidental = 0;
    if (name[pos] == '#') {
        accidental = 1;
        ++pos;
    } else if (name[pos] == 'b') {
        accidental = -1;
        ++pos;
    }
    const bool negative = pos < name.size() && name[pos] == '-';
    if (negative)
        ++pos;
    // Exactly one digit must remain, so "C10" and "E2x" are refused.
    if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos])))
        return -1;
    const int octave = (name[pos] - '0') * (negative ? -1 : 1);
    const int midi = (octave + 1) * 12 + NaturalSemitones[letter] + accidental;
    // An accidental can push a note out of range: "G#9" comes to 128 and yields -1.
    return midi >= 0 && midi <= 127 ? midi : -1;
}

std::vector<int> parseTuning(std::string_view text) {
    std::vector<int> strings;
    for (const std::string& word : splitText(text, " ")) {
        if (word.empty())
            continue;
        const int midi = midiOfName(word);
        if (midi < 0)
            return {};
        strings.insert(strings.begin(), midi); // lowest string first in the text
    }
    if (strings.size() < Instrument::MinStrings || strings.size() > Instrument::MaxStrings)
        return {};
    return strings;
}

} // namespace kelvaro
