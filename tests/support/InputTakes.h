#pragma once

// Takes of a microphone for the input checks: a room (noise, mains hum)
// and plucked notes over it, made sample by sample so that every level is
// known.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace kelvaro::testing {

inline double amplitudeOfDb(double db) {
    return std::pow(10.0, db / 20.0);
}

struct Room {
    double noiseDb = -70.0; // RMS of white noise; below -150 none
    double humHz = 0.0;     // 0: none
    double humDb = -50.0;   // RMS of the hum, its harmonics together
};

// The room alone, for `seconds`, from sample `first` on (so a take goes on
// where the last one stopped).
inline std::vector<float> roomTake(const Room& room, int rate, double seconds, std::size_t first,
                                   unsigned seed) {
    std::vector<float> out(static_cast<std::size_t>(seconds * rate), 0.0f);
    std::mt19937 random(seed);
    std::normal_distribution<double> normal(0.0, amplitudeOfDb(room.noiseDb));
    // The fundamental and two harmonics, at 1, 1/2 and 1/3 of the amplitude.
    const double weights[] = {1.0, 0.5, 1.0 / 3.0};
    double sumSquares = 0.0;
    for (double w : weights)
        sumSquares += w * w / 2.0;
    const double humScale = amplitudeOfDb(room.humDb) / std::sqrt(sumSquares);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double v = room.noiseDb > -150.0 ? normal(random) : 0.0;
        if (room.humHz > 0) {
            const double t = double(first + i) / rate;
            for (int k = 0; k < 3; ++k)
                v += humScale * weights[k] *
                     std::sin(2.0 * std::numbers::pi * room.humHz * (k + 1) * t);
        }
        out[i] = static_cast<float>(v);
    }
    return out;
}

// A pluck of a string: a few partials that die away, after a 2 ms attack.
inline void addNote(std::vector<float>& out, std::size_t start, double hz, double peak, int rate) {
    const double attack = 0.002 * rate;
    for (std::size_t i = start; i < out.size(); ++i) {
        const double t = double(i - start) / rate;
        const double ramp = std::min(1.0, double(i - start) / attack);
        double v = 0.0;
        for (int k = 1; k <= 4; ++k)
            v += std::exp(-t * 2.0 * k) * std::sin(2.0 * std::numbers::pi * hz * k * t) / k;
        out[i] += static_cast<float>(peak * ramp * v / 2.08);
    }
}

// Notes over the room, one every `apartSeconds`, at the peaks given; the
// sound then passes an input that holds no more than full scale.
inline std::vector<float> notesTake(const Room& room, const std::vector<double>& peaks,
                                    double apartSeconds, int rate, std::size_t first,
                                    unsigned seed) {
    std::vector<float> out =
        roomTake(room, rate, apartSeconds * static_cast<double>(peaks.size()) + 0.5, first, seed);
    const double notes[] = {82.41, 146.83, 196.0, 329.63};
    for (std::size_t n = 0; n < peaks.size(); ++n)
        addNote(out, static_cast<std::size_t>((0.3 + apartSeconds * double(n)) * rate),
                notes[n % 4], peaks[n], rate);
    for (float& v : out)
        v = std::clamp(v, -1.0f, 1.0f);
    return out;
}

} // namespace kelvaro::testing
