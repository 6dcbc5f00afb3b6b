#pragma once

#include "audio/NoteRenderer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvaro {

// The path from notes to output samples: a voice, the volume and the
// conversion to the device's 16-bit frames. The audio thread drives it;
// tests and benchmarks drive the same object without a device.
class NoteStream {
public:
    // Long enough to fade without a click, short enough to be heard as a
    // stop.
    static constexpr int DampMs = 8;

    explicit NoteStream(std::unique_ptr<NoteRenderer> voice);

    int sampleRate() const { return m_voice->sampleRate(); }
    void setInstrument(SoundVoice instrument) { m_voice->setInstrument(instrument); }
    void retune(SoundVoice instrument, const KeyCorrection& correction) {
        m_voice->retune(instrument, correction);
    }
    // 0 is silence and drops notes, so a muted trainer never wakes the device.
    void setVolume(int percent);
    int volume() const { return m_volume; }
    void play(int midiNote);
    // Plays the note alone: whatever still rings is damped first, faded out
    // over a few milliseconds as a hand on the strings would, without the
    // click of a sound cut off.
    void playAlone(int midiNote);
    // Loud, well under full scale, so it never clips on the way out.
    static constexpr double ClickPeak = 0.7;

    // The click that times the sound's way to the microphone
    // (pitch/ClickSound.h), at the same level whatever the volume, from
    // the start of the next block rendered.
    void click();
    bool clickStartsNext() const { return m_clickPos == 0 && !m_click.empty(); }
    bool sounding() const {
        return m_voice->sounding() || m_fadePos < m_fade.size() || m_clickPos < m_click.size();
    }

    void render(float* out, int frames);
    // Interleaved frames of `channels` equal channels.
    void render(std::int16_t* out, int frames, int channels);

private:
    std::unique_ptr<NoteRenderer> m_voice;
    int m_volume = 100;
    float m_gain = 1.0f;
    std::vector<float> m_mono;
    std::vector<float> m_fade; // the damped notes' last milliseconds
    std::size_t m_fadePos = 0;
    std::vector<float> m_click;
    std::size_t m_clickPos = 0;
};

} // namespace kelvaro
