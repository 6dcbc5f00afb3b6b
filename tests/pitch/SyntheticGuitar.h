#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace kelvaro::testing {

// A plucked string made of decaying partials: the pluck point shapes the
// spectrum, stiffness stretches the upper partials, and the higher ones die
// faster. fundamentalGain below 1 gives the thin fundamental of a low string
// heard through a small speaker or a bridge pickup; evenGain above 1 makes
// the octave above the note stronger still, the trap for period finders.
struct Pluck {
    double hz = 110.0;
    double fundamentalGain = 1.0;
    double pluckPoint = 0.2;
    double amplitude = 0.4;
    double inharmonicity = 0.0;
    double decayPerSecond = 1.5;
    double evenGain = 1.0;
};

inline void addPluck(std::vector<float>& out, std::size_t start, const Pluck& pluck,
                     int sampleRate) {
    const double nyquist = 0.45 * sampleRate;
    std::vector<double> gains;
    std::vector<double> freqs;
    for (int k = 1; k <= 40; ++k) {
        const double f = k * pluck.hz * std::sqrt(1.0 + pluck.inharmonicity * k * k);
        if (f > nyquist) {
            break;
        }
        double g = std::abs(std::sin(std::numbers::pi * k * pluck.pluckPoint)) / std::pow(k, 1.1);
        if (k == 1) {
            g *= pluck.fundamentalGain;
        }
        if (k % 2 == 0) {
            g *= pluck.evenGain;
        }
        gains.push_back(g);
        freqs.push_back(f);
    }
    double norm = 0.0;
    for (double g : gains) {
        norm += g;
    }
    const double attack = 0.002 * sampleRate;
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / sampleRate;
        const double ramp = std::min(1.0, (i - start) / attack);
        double v = 0.0;
        for (std::size_t k = 0; k < gains.size(); ++k) {
            const double decay = std::exp(-t * pluck.decayPerSecond * (1.0 + 0.15 * k));
            v += gains[k] * decay * std::sin(2.0 * std::numbers::pi * freqs[k] * t + 0.3 * k);
        }
        out[i] += static_cast<float>(pluck.amplitude * ramp * v / norm);
    }
}

inline std::vector<float> pluckedNote(const Pluck& pluck, int sampleRate, double seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate), 0.0f);
    addPluck(out, 0, pluck, sampleRate);
    return out;
}

inline std::vector<float> whiteNoise(std::size_t n, double rms, unsigned seed) {
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0.0, rms);
    std::vector<float> out(n);
    for (float& v : out) {
        v = static_cast<float>(normal(random));
    }
    return out;
}

} // namespace kelvaro::testing
