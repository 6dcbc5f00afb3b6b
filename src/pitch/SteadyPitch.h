#pragma once

#include <array>

namespace kelvaro {

// Collects consecutive frame pitches until enough of them agree: the attack
// of a plucked string wobbles, and a single frame can land on a harmonic.
class SteadyPitch {
public:
    static constexpr int FramesNeeded = 3;
    static constexpr double ToleranceCents = 20.0;

    // Adds one frame's pitch; true once the last FramesNeeded frames all lie
    // within ToleranceCents of each other.
    bool add(double hz);
    // A frame without a pitch breaks the run.
    void clear() { m_count = 0; }
    // The run's pitch, averaged on the log scale.
    double hz() const;

private:
    std::array<double, FramesNeeded> m_midi{};
    int m_count = 0;
};

} // namespace kelvaro
