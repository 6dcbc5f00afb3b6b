/*
 * Keeps the last few block energies in a ring and compares each new block with the quietest of
 * them before storing it.
 */
#include "pitch/OnsetTracker.h"

#include <algorithm>

namespace kelvaro {

bool OnsetTracker::addBlock(double meanSquare) {
    // Before any history the input came out of silence.
    double quietest = 0.0;
    if (m_filled > 0) {
        quietest = *std::min_element(m_recent.begin(), m_recent.begin() + m_filled);
    }
    const bool rise = meanSquare > RiseRatio * quietest && meanSquare > 0.0;
    const bool onset = rise && !m_rising && m_blocksSinceOnset >= MinBlocksBetween;
    m_rising = rise;
    // Capped so the count cannot overflow; an onset at block 0 sets it to 0, and block 6 is the
    // first to see 5 again.
    m_blocksSinceOnset = onset ? 0 : std::min(m_blocksSinceOnset + 1, MinBlocksBetween);

    m_recent[static_cast<std::size_t>(m_next)] = meanSquare;
    m_next = (m_next + 1) % History;
    m_filled = std::min(m_filled + 1, History);
    return onset;
}

void OnsetTracker::reset() {
    *this = OnsetTracker();
}

} // namespace kelvaro
