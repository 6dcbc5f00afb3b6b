#pragma once

#include "audio/KeyCorrection.h"
#include "audio/api/SoundVoice.h"

namespace kelvaro {

// A guitar voice that renders mono audio on demand. It runs on one thread
// (the audio thread in the program, the caller's thread offline) and needs
// no device, so tests and benchmarks hear exactly what the program plays.
class NoteRenderer {
public:
    virtual ~NoteRenderer() = default;

    virtual int sampleRate() const = 0;
    virtual void setInstrument(SoundVoice instrument) = 0;
    // Moves one key of an instrument's voice by the correction; a note of
    // that key still ringing moves with it.
    virtual void retune(SoundVoice instrument, const KeyCorrection& correction) = 0;
    // Plucks the note; it rings, then fades out by itself.
    virtual void noteOn(int midiNote) = 0;
    // Silences every note at once; the stream fades what was ringing out.
    virtual void silence() = 0;
    // Overwrites out[0..frames) with samples in about [-1, 1].
    virtual void render(float* out, int frames) = 0;
    // False once the last note's tail has died away.
    virtual bool sounding() const = 0;
};

} // namespace kelvaro
