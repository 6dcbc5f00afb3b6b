#pragma once

namespace kelvaro {

// Where the detector looks for a fundamental and where its octave check
// applies. The defaults are the six-string guitar's: drop D to fret 24 of
// the high E string, with room for a string tuned a little flat or sharp.
struct PitchRange {
    double minHz = 65.0;
    double maxHz = 1500.0;
    // A better-correlating double period wins only for notes in this band.
    // Below about B1 the octave under a note is itself a note of the neck
    // (a bass's, an extended guitar's), and sampled basses keep enough
    // fundamental there: measured, the check turned their D2 into D1.
    double octaveRescueMinHz = 60.0;
    double octaveRescueMaxHz = 220.0;

    // The range of an instrument whose notes run from lowMidi to highMidi:
    // a major third below the lowest string, so that a string tuned down
    // is still measured rather than mistaken for a harmonic, and up to the
    // guitar's top or a whole tone above the highest note: a note above
    // the last fret (a harmonic) is then measured as itself, not as the
    // octave below, which would be on the neck. The octave check reaches
    // an octave and a fourth above the lowest string (A3 on a guitar),
    // where wound strings carry a weak fundamental.
    static PitchRange forNotes(int lowMidi, int highMidi);

    friend bool operator==(const PitchRange&, const PitchRange&) = default;
};

} // namespace kelvaro
