#pragma once

#include "audio/PluckTone.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kelvaro {

// One Karplus-Strong string: a delay line excited by a shaped noise burst,
// one or more two-point averages as the loss filter and an allpass for the fractional
// part of the period, so the pitch is exact rather than rounded to a
// whole sample.
class PluckedString {
public:
    void pluck(double frequency, int sampleRate, const PluckTone& tone, std::uint32_t seed);
    // Damps the string quickly, like a finger lifted off it.
    void release();
    // Stops the string dead.
    void stop() { m_active = false; }
    void addTo(float* out, int frames);
    bool active() const { return m_active; }
    long age() const { return m_age; }

private:
    std::vector<float> m_line;
    std::size_t m_pos = 0;
    float m_loss = 0.0f;
    float m_allpassCoefficient = 0.0f;
    float m_allpassIn = 0.0f;
    float m_allpassOut = 0.0f;
    static constexpr int MaxSmoothing = 3;
    std::array<float, MaxSmoothing> m_previous{};
    int m_smoothing = 1;
    float m_releaseLoss = 0.0f;
    long m_age = 0;
    bool m_active = false;
};

} // namespace kelvaro
