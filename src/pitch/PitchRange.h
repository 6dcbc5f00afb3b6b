#pragma once

namespace kelvaro {

// Where the detector looks for a fundamental and where its octave check
// applies. The defaults are the six-string guitar's: drop D to fret 24 of
// the high E string, with room for a string tuned a little flat or sharp.
struct PitchRange {
    double minHz = 65.0;
    double maxHz = 1500.0;
    // A better-correlating double period wins only for notes up to here.
    double octaveRescueMaxHz = 220.0;

    // The range of an instrument whose notes run from lowMidi to highMidi:
    // a major third below the lowest string, so that a string tuned down
    // is still measured rather than mistaken for a harmonic, and up to the
    // guitar's top or a whole tone above the highest note: a note above
    // the last fret (a harmonic) is then measured as itself, not as the
    // octave below, which would be on the neck. The octave check covers an octave and a
    // fourth above the lowest string (up to A3 on a guitar), where wound
    // strings carry a weak fundamental.
    static PitchRange forNotes(int lowMidi, int highMidi);

    friend bool operator==(const PitchRange&, const PitchRange&) = default;
};

} // namespace kelvaro
