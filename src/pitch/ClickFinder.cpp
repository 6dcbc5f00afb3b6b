#include "pitch/ClickFinder.h"

#include "pitch/ClickSound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {

// The band-pass of unit gain at its centre (the audio EQ cookbook's).
ClickFinder::ClickFinder(int sampleRate)
    : m_rate(std::max(1, sampleRate)), m_window(std::max(1, m_rate / 1000)) {
    m_recent.assign(static_cast<std::size_t>(m_window), {0.0, 0.0});
    const double w0 = 2.0 * std::numbers::pi * std::min(ClickHz, 0.45 * m_rate) / m_rate;
    const double alpha = std::sin(w0) / (2.0 * BandQ);
    const double a0 = 1.0 + alpha;
    m_b0 = alpha / a0;
    m_b2 = -alpha / a0;
    m_a1 = -2.0 * std::cos(w0) / a0;
    m_a2 = (1.0 - alpha) / a0;
}

void ClickFinder::expect(double sentMs) {
    m_sentMs = sentMs;
    m_foundMs.reset();
    m_bar.reset();
}

// Once the first sound after the sending comes in, all of the background
// has: the capture delivers in order.
void ClickFinder::fixBar() {
    std::vector<double> powers;
    for (const auto& [startMs, power] : m_background) {
        if (startMs >= *m_sentMs - BackgroundMs && startMs < *m_sentMs)
            powers.push_back(power);
    }
    double usual = 0.0;
    if (!powers.empty()) {
        const auto at = powers.begin() + static_cast<std::ptrdiff_t>(
                                             static_cast<double>(powers.size() - 1) * UsualShare);
        std::nth_element(powers.begin(), at, powers.end());
        usual = *at;
    }
    m_bar = std::max(MinLevel * MinLevel, OverBackground * usual);
}

void ClickFinder::feed(const float* samples, int n, double timeMs) {
    const double msPerSample = 1000.0 / m_rate;
    for (int i = 0; i < n; ++i) {
        const double at = timeMs + i * msPerSample;
        const double x = samples[i];
        const double y = m_b0 * x + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        const double power = y * y;
        m_recentSum += power - m_recent[m_recentNext].second;
        m_recent[m_recentNext] = {at, power};
        m_recentNext = (m_recentNext + 1) % m_recent.size();

        if (m_sentMs && !m_foundMs && at >= *m_sentMs) {
            if (!m_bar)
                fixBar();
            if (m_recentSum / m_window >= *m_bar) {
                // The oldest sample of the millisecond, after the sending,
                // that reaches the bar on its own.
                for (std::size_t k = 0; k < m_recent.size(); ++k) {
                    const auto& [sampleMs, p] = m_recent[(m_recentNext + k) % m_recent.size()];
                    if (sampleMs >= *m_sentMs && p >= *m_bar) {
                        m_foundMs = sampleMs;
                        break;
                    }
                }
                if (!m_foundMs)
                    m_foundMs = at;
            }
            continue;
        }
        // Whole milliseconds of everything else, the click's own echo too
        // (a series leaves the echo time to die away between clicks).
        m_slotSum += power;
        if (++m_slotCount == m_window) {
            m_background.emplace_back(at - (m_window - 1) * msPerSample, m_slotSum / m_window);
            m_slotSum = 0.0;
            m_slotCount = 0;
        }
    }
    const double keepFrom = timeMs + n * msPerSample - 2 * BackgroundMs;
    const auto old = std::find_if(m_background.begin(), m_background.end(),
                                  [keepFrom](const auto& slot) { return slot.first >= keepFrom; });
    m_background.erase(m_background.begin(), old);
}

} // namespace kelvaro
