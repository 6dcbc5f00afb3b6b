#pragma once

#include "audio/NoteRenderer.h"

#include <optional>
#include <vector>

namespace kelvaro {

// Hears how far a voice's keys sound from their equal-tempered pitch, by
// playing each alone offline and measuring it once it has settled. The
// voice is the meter's own: a copy of the one that plays, as it renders
// every note from the same samples with the same settings, so what is
// measured is what the user hears, and measuring never touches the notes
// the user is hearing.
class KeyPitchMeter {
public:
    // Where the pitch is measured: past the pluck, and past the point where
    // a sample's loop takes over from its recorded opening (a third of a
    // second into FluidR3's electric guitar), over the part that rings on
    // and that a listener hears as the note's pitch.
    static constexpr double SettledSeconds = 0.4;
    static constexpr double MeasuredSeconds = 0.4;

    explicit KeyPitchMeter(NoteRenderer& voice) : m_voice(voice) {}

    // The cents the key sounds above its pitch (below when negative);
    // nothing when no steady pitch near it is heard.
    std::optional<double> centsOff(SoundVoice instrument, int key);
    // The correction of the key: what it is heard off, taken away.
    std::optional<KeyCorrection> correction(SoundVoice instrument, int key);

private:
    NoteRenderer& m_voice;
    std::vector<float> m_take;
};

} // namespace kelvaro
