#pragma once

#include <array>

namespace kelvaro {

// Tells when a note starts from the energy of successive short blocks: a
// pluck raises the energy well above the quietest of the last few blocks,
// even while an earlier note still rings. Only the first block of a rise
// counts, and a rise too soon after the last onset belongs to the same
// attack.
class OnsetTracker {
public:
    // An onset needs this much more energy (about 5 dB) than the quietest
    // recent block.
    static constexpr double RiseRatio = 3.0;
    static constexpr int History = 3;
    static constexpr int MinBlocksBetween = 5;

    // Feeds one block's mean square; true when it starts a note.
    bool addBlock(double meanSquare);
    void reset();

private:
    std::array<double, History> m_recent{};
    int m_filled = 0;
    int m_next = 0;
    bool m_rising = false;
    int m_blocksSinceOnset = MinBlocksBetween;
};

} // namespace kelvaro
