#include "audio/KeyPitchMeter.h"

#include "pitch/PitchMath.h"
#include "pitch/ToneFrequency.h"

#include <algorithm>

namespace kelvaro {

namespace {

// The blocks the audio thread renders in, so that a release falls where it
// would when played.
constexpr int Block = 240;
// A font's longest release, well past what any guitar or bass holds.
constexpr double MostTailSeconds = 20.0;

} // namespace

std::optional<double> KeyPitchMeter::centsOff(SoundVoice instrument, int key) {
    const int rate = m_voice.sampleRate();
    const auto settled = static_cast<std::size_t>(SettledSeconds * rate);
    const auto measured = static_cast<std::size_t>(MeasuredSeconds * rate);
    m_take.resize(settled + measured);
    m_voice.setInstrument(instrument);
    m_voice.noteOn(key);
    for (std::size_t done = 0; done < m_take.size(); done += Block)
        m_voice.render(m_take.data() + done,
                       static_cast<int>(std::min<std::size_t>(Block, m_take.size() - done)));
    // The next key is measured alone: this one is cut off and its end
    // rendered away.
    m_voice.silence();
    float rest[Block];
    for (int block = 0; m_voice.sounding() && block * Block < MostTailSeconds * rate; ++block)
        m_voice.render(rest, Block);
    const double hz = midiToHz(key);
    const std::optional<double> heard =
        toneFrequency(m_take.data() + settled, static_cast<int>(measured), rate, hz);
    if (!heard)
        return std::nullopt;
    return centsBetween(hz, *heard);
}

std::optional<KeyCorrection> KeyPitchMeter::correction(SoundVoice instrument, int key) {
    const std::optional<double> off = centsOff(instrument, key);
    if (!off)
        return std::nullopt;
    return KeyCorrection{key, -*off};
}

} // namespace kelvaro
