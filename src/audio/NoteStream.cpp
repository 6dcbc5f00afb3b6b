#include "audio/NoteStream.h"

#include "pitch/ClickSound.h"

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

// The fade is rendered ahead when the note is damped: it is exactly what
// the next few milliseconds would have been, ramped down to nothing, and it
// is mixed into the output as those milliseconds are rendered.
void NoteStream::playAlone(int midiNote) {
    if (m_volume == 0)
        return;
    if (m_voice->sounding()) {
        const auto frames = static_cast<std::size_t>(sampleRate() * DampMs / 1000);
        std::vector<float> ahead(frames);
        m_voice->render(ahead.data(), static_cast<int>(frames));
        // What is left of an earlier fade fades on under this one.
        for (std::size_t i = 0; i < frames && m_fadePos + i < m_fade.size(); ++i)
            ahead[i] += m_fade[m_fadePos + i];
        for (std::size_t i = 0; i < frames; ++i)
            ahead[i] *= 1.0f - static_cast<float>(i + 1) / static_cast<float>(frames);
        m_fade = std::move(ahead);
        m_fadePos = 0;
        m_voice->silence();
    }
    m_voice->noteOn(midiNote);
}

void NoteStream::click() {
    if (m_click.empty())
        m_click = clickSound(sampleRate(), ClickPeak);
    m_clickPos = 0;
}

void NoteStream::render(float* out, int frames) {
    m_voice->render(out, frames);
    for (int i = 0; i < frames && m_fadePos < m_fade.size(); ++i)
        out[i] += m_fade[m_fadePos++];
    for (int i = 0; i < frames; ++i)
        out[i] *= m_gain;
    for (int i = 0; i < frames && m_clickPos < m_click.size(); ++i)
        out[i] += m_click[m_clickPos++];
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
