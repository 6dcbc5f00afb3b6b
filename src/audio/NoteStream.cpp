#include "NoteStream.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

NoteStream::NoteStream(std::unique_ptr<NoteRenderer> voice) : m_voice(std::move(voice)) {}

void NoteStream::setVolume(int percent) {
    m_volume = std::clamp(percent, 0, 100);
    // Loudness follows roughly the square of the amplitude, so the slider's
    // middle sounds like half volume rather than nearly full.
    const float fraction = static_cast<float>(m_volume) / 100.0f;
    m_gain = fraction * fraction;
}

void NoteStream::play(int midiNote) {
    if (m_volume > 0)
        m_voice->noteOn(midiNote);
}

void NoteStream::render(float* out, int frames) {
    m_voice->render(out, frames);
    for (int i = 0; i < frames; ++i)
        out[i] *= m_gain;
}

void NoteStream::render(std::int16_t* out, int frames, int channels) {
    m_mono.resize(static_cast<std::size_t>(frames));
    render(m_mono.data(), frames);
    for (int i = 0; i < frames; ++i) {
        const float clipped = std::clamp(m_mono[static_cast<std::size_t>(i)], -1.0f, 1.0f);
        const auto sample = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
        std::fill_n(out + static_cast<std::ptrdiff_t>(i) * channels, channels, sample);
    }
}

} // namespace kelvaro
