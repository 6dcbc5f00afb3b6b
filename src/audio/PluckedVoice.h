#pragma once

#include "audio/NoteRenderer.h"
#include "audio/PluckedString.h"

#include <array>
#include <cstdint>

namespace kelvaro {

// The voice synthesised in code, for machines without a soundfont: a few
// plucked strings so that quick answers overlap instead of cutting off.
class PluckedVoice final : public NoteRenderer {
public:
    explicit PluckedVoice(int sampleRate);

    int sampleRate() const override { return m_sampleRate; }
    void setInstrument(SoundVoice instrument) override;
    // The strings are computed at their exact pitch; there is nothing to move.
    void retune(SoundVoice, const KeyCorrection&) override {}
    void noteOn(int midiNote) override;
    void silence() override;
    void render(float* out, int frames) override;
    bool sounding() const override;

    static PluckTone toneOf(SoundVoice instrument);

private:
    static constexpr int Polyphony = 6;

    int m_sampleRate;
    PluckTone m_tone;
    std::array<PluckedString, Polyphony> m_strings;
    std::uint32_t m_seed = 1;
};

} // namespace kelvaro
