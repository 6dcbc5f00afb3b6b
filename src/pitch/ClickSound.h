#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace kelvaro {

// The click played to time the way from the speakers to the microphone: a
// few cycles of ClickHz, which any speaker and microphone pass, under a
// Hann window, short for a sharp start and smooth so as not to ring on.
// The player makes it and the finder listens for its band.
inline constexpr double ClickHz = 2000.0;
inline constexpr double ClickMs = 2.0;

inline std::vector<float> clickSound(int sampleRate, double peak) {
    const auto length = static_cast<std::size_t>(sampleRate * ClickMs / 1000.0);
    std::vector<float> click(length);
    for (std::size_t i = 0; i < length; ++i) {
        const double phase = static_cast<double>(i) / static_cast<double>(length);
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase);
        click[i] = static_cast<float>(
            peak * window *
            std::sin(2.0 * std::numbers::pi * ClickHz * static_cast<double>(i) / sampleRate));
    }
    return click;
}

} // namespace kelvaro
