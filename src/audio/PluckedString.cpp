#include "audio/PluckedString.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace kelvaro {

namespace {

// Ring time to -60 dB of the open low E; higher strings ring shorter, as
// the square root of their frequency, which keeps the bass strings full.
constexpr double LowERingSeconds = 4.0;
constexpr double LowEFrequency = 82.407;
constexpr double ReleaseRingSeconds = 0.12;
constexpr float Level = 0.5f;
// Below this the string is inaudible at any volume of a 16-bit output.
constexpr float SilenceLevel = 1.0e-5f;

double lossPerPeriod(double frequency, double ringSeconds) {
    return std::pow(10.0, -3.0 / (frequency * ringSeconds));
}

// A soft finger on a heavy string excites its lowest harmonics only: the
// burst, one period long and heard over and over, is low-passed round and
// round (two passes each way, so its shape keeps its phase) to about
// cutoff cycles per sample. The line holds whole periods, so the filter
// runs over it as a loop, twice to settle.
void keepHarmonics(std::vector<float>& burst, double cutoff) {
    const auto a = static_cast<float>(std::exp(-2.0 * std::numbers::pi * cutoff));
    const std::size_t n = burst.size();
    for (int pass = 0; pass < 2; ++pass) {
        float state = 0.0f;
        for (std::size_t i = 0; i < 2 * n; ++i) {
            float& sample = burst[i % n];
            state = (1.0f - a) * sample + a * state;
            if (i >= n)
                sample = state;
        }
        state = 0.0f;
        for (std::size_t i = 2 * n; i-- > 0;) {
            float& sample = burst[i % n];
            state = (1.0f - a) * sample + a * state;
            if (i < n)
                sample = state;
        }
    }
}

} // namespace

void PluckedString::pluck(double frequency, int sampleRate, const PluckTone& tone,
                          std::uint32_t seed) {
    // The loop delays by the line, half a sample in each average and d in
    // the allpass; d stays in [0.1, 1.1) where the allpass is well behaved.
    m_smoothing = std::clamp(tone.loopSmoothing, 1, MaxSmoothing);
    const double filterDelay = 0.5 * m_smoothing;
    const double period = sampleRate / frequency;
    const auto length =
        static_cast<std::size_t>(std::max(2.0, std::floor(period - filterDelay - 0.1)));
    const double fraction = period - filterDelay - static_cast<double>(length);
    m_allpassCoefficient = static_cast<float>((1.0 - fraction) / (1.0 + fraction));

    const double ring = LowERingSeconds * tone.sustainFactor * std::sqrt(LowEFrequency / frequency);
    m_loss = static_cast<float>(lossPerPeriod(frequency, ring));
    m_releaseLoss = static_cast<float>(lossPerPeriod(frequency, ReleaseRingSeconds));

    // Noise, low-passed for the pick's softness, then a comb that removes
    // the harmonics with a node at the plucking point.
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    std::vector<float> burst(length);
    const float smoothing = 1.0f - std::clamp(tone.brightness, 0.05f, 1.0f);
    float low = 0.0f;
    for (float& sample : burst) {
        low = (1.0f - smoothing) * noise(random) + smoothing * low;
        sample = low;
    }
    if (tone.harmonics > 0.0f)
        keepHarmonics(burst, tone.harmonics * frequency / sampleRate);
    const auto pickOffset = std::max<std::size_t>(
        1, static_cast<std::size_t>(std::lround(tone.pickPosition * static_cast<double>(length))));
    m_line.assign(length, 0.0f);
    for (std::size_t i = 0; i < length; ++i)
        m_line[i] = burst[i] - (i >= pickOffset ? burst[i - pickOffset] : 0.0f);

    float mean = 0.0f;
    for (float sample : m_line)
        mean += sample;
    mean /= static_cast<float>(length);
    float peak = 0.0f;
    for (float& sample : m_line) {
        sample -= mean;
        peak = std::max(peak, std::abs(sample));
    }
    if (peak > 0.0f) {
        for (float& sample : m_line)
            sample *= Level / peak;
    }

    m_pos = 0;
    m_allpassIn = 0.0f;
    m_allpassOut = 0.0f;
    m_previous.fill(0.0f);
    m_age = 0;
    m_active = true;
}

void PluckedString::release() {
    m_loss = std::min(m_loss, m_releaseLoss);
}

void PluckedString::addTo(float* out, int frames) {
    if (!m_active)
        return;
    const std::size_t length = m_line.size();
    float peak = 0.0f;
    for (int i = 0; i < frames; ++i) {
        float averaged = m_line[m_pos];
        for (int k = 0; k < m_smoothing; ++k) {
            float& previous = m_previous[static_cast<std::size_t>(k)];
            const float next = 0.5f * (averaged + previous);
            previous = averaged;
            averaged = next;
        }
        const float shifted = m_allpassCoefficient * (averaged - m_allpassOut) + m_allpassIn;
        m_allpassIn = averaged;
        m_allpassOut = shifted;
        const float sample = shifted * m_loss;
        m_line[m_pos] = sample;
        if (++m_pos == length)
            m_pos = 0;
        out[i] += sample;
        peak = std::max(peak, std::abs(sample));
    }
    m_age += frames;
    // A short block may fall between the loud parts of a long period, so
    // only the whole line proves the string quiet.
    if (peak < SilenceLevel) {
        const auto [low, high] = std::minmax_element(m_line.begin(), m_line.end());
        m_active = std::max(-*low, *high) >= SilenceLevel;
    }
}

} // namespace kelvaro
