/*
 * Names open strings and single notes through pitchClassNames, after folding any MIDI number to a
 * pitch class from 0 to 11.
 */
#include "settings/StringNames.h"

#include <algorithm>

namespace kelvaro {

namespace {

int pitchClassOf(int midi) {
    // The second modulo keeps a negative note in range: -1 gives 11, not -1.
    return ((midi % 12) + 12) % 12;
}

bool blackKey(int midi) {
    return pitchClassNames(pitchClassOf(midi), NoteNameStyle::English).size() == 2;
}

} // namespace

QStringList openStringNames(const std::vector<int>& openMidi, NoteNameStyle style) {
    const bool flats = !openMidi.empty() && std::all_of(openMidi.begin(), openMidi.end(), blackKey);
    QStringList names;
    for (const int midi : openMidi) {
        const std::vector<std::string> forms = pitchClassNames(pitchClassOf(midi), style);
        names << QString::fromStdString(flats && forms.size() == 2 ? forms[1] : forms.front());
    }
    return names;
}

QString noteWithOctave(int midi, NoteNameStyle style) {
    // Negative notes round down instead of towards zero: 40 gives 2, -1 gives -2.
    const int octave = (midi >= 0 ? midi / 12 : (midi - 11) / 12) - 1;
    return QString::fromStdString(pitchClassNames(pitchClassOf(midi), style).front()) +
           QString::number(octave);
}

} // namespace kelvaro
