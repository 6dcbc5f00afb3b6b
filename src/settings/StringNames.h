#pragma once

#include "model/NoteNames.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace kelvaro {

// The open strings' names as a player says them, in the user's note-name
// style: one name a string, without octave, so a tuning reads "E A D G B E"
// and a half-step-down one "E♭ A♭ D♭ G♭ B♭ E♭". A tuning whose every string
// is a black key is named in flats, as such tunings are; any other names
// its black keys in sharps ("D A D F♯ A D").
QStringList openStringNames(const std::vector<int>& openMidi,
                            NoteNameStyle style); // string 1 first

// A MIDI note with its octave as a tuner shows it, in the style: "E2",
// "F♯3", German "H1", solfège "Mi2".
QString noteWithOctave(int midi, NoteNameStyle style);

} // namespace kelvaro
