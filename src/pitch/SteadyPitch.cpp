/*
 * Holds the newest agreeing frame pitches as MIDI numbers, oldest first, so that their spread and
 * mean are taken on a log scale.
 */
#include "pitch/SteadyPitch.h"

#include "pitch/PitchMath.h"

#include <algorithm>

namespace kelvaro {

bool SteadyPitch::add(double hz) {
    // Written as a negation so that NaN also breaks the run.
    if (!(hz > 0.0)) {
        clear();
        return false;
    }
    const double midi = hzToMidi(hz);
    if (m_count == FramesNeeded) {
        std::rotate(m_midi.begin(), m_midi.begin() + 1, m_midi.end());
        m_midi.back() = midi;
    } else {
        m_midi[static_cast<std::size_t>(m_count++)] = midi;
    }
    // Drop the older frames that disagree with the new one, so a run restarts
    // from the frame that broke it.
    int keep = 1;
    // The run grows backwards from the newest frame while its whole spread fits: 60.00, 60.15,
    // 60.30 keeps the last two, 15 cents apart, as all three span 30.
    while (keep < m_count) {
        const auto first = m_midi.begin() + (m_count - keep - 1);
        const auto [lo, hi] = std::minmax_element(first, m_midi.begin() + m_count);
        if ((*hi - *lo) * 100.0 > ToleranceCents) {
            break;
        }
        ++keep;
    }
    if (keep < m_count) {
        std::copy(m_midi.begin() + (m_count - keep), m_midi.begin() + m_count, m_midi.begin());
        m_count = keep;
    }
    return m_count == FramesNeeded;
}

double SteadyPitch::hz() const {
    if (m_count == 0) {
        return 0.0;
    }
    double sum = 0.0;
    for (int i = 0; i < m_count; ++i) {
        sum += m_midi[static_cast<std::size_t>(i)];
    }
    return midiToHz(sum / m_count);
}

} // namespace kelvaro
