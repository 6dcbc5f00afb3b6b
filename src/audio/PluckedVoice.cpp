#include "audio/PluckedVoice.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

// As long as the soundfont voice holds a note, so both voices feel alike.
constexpr double HoldSeconds = 2.5;

double frequencyOf(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

} // namespace

PluckedVoice::PluckedVoice(int sampleRate)
    : m_sampleRate(sampleRate), m_tone(toneOf(SoundVoice::Nylon)) {}

PluckTone PluckedVoice::toneOf(SoundVoice instrument) {
    switch (instrument) {
    case SoundVoice::Nylon:
        return {0.35f, 0.18f, 0.8f};
    case SoundVoice::Steel:
        return {0.75f, 0.12f, 1.0f};
    case SoundVoice::Electric:
        return {0.55f, 0.08f, 1.3f};
    case SoundVoice::Bass:
        // Round and dark: a soft finger well away from the bridge excites
        // little above the eighth harmonic (as in the fonts' finger basses),
        // and what there is fades first; the fundamental rings on.
        return {0.12f, 0.22f, 1.0f, 3, 8.0f};
    }
    return {0.35f, 0.18f, 0.8f};
}

void PluckedVoice::setInstrument(SoundVoice instrument) {
    m_tone = toneOf(instrument);
}

void PluckedVoice::noteOn(int midiNote) {
    // A free string if there is one, else the one that has rung longest.
    auto string = std::find_if(m_strings.begin(), m_strings.end(),
                               [](const PluckedString& s) { return !s.active(); });
    if (string == m_strings.end()) {
        string = std::max_element(
            m_strings.begin(), m_strings.end(),
            [](const PluckedString& a, const PluckedString& b) { return a.age() < b.age(); });
    }
    string->pluck(frequencyOf(midiNote), m_sampleRate, m_tone, m_seed++);
}

void PluckedVoice::silence() {
    for (PluckedString& string : m_strings)
        string.stop();
}

void PluckedVoice::render(float* out, int frames) {
    std::fill(out, out + frames, 0.0f);
    const auto holdFrames = static_cast<long>(HoldSeconds * m_sampleRate);
    for (PluckedString& string : m_strings) {
        if (!string.active())
            continue;
        string.addTo(out, frames);
        if (string.age() >= holdFrames)
            string.release();
    }
}

bool PluckedVoice::sounding() const {
    return std::any_of(m_strings.begin(), m_strings.end(),
                       [](const PluckedString& s) { return s.active(); });
}

} // namespace kelvaro
