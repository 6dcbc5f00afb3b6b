#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kelvaro {

// Finds where a click the program played (pitch/ClickSound.h) arrives in
// the captured sound. The sound is band-passed around the click's
// frequency, so hum, rumble and most of a room's noise hardly count; its
// power over a sliding millisecond is compared with the background's: the
// millisecond of the sound just before the click was sent that nine in ten
// stay under, so the peaks of hum count and a knock does not raise the
// bar. The click is where that power
// first stands OverBackground above it; its time is the first sample of
// that millisecond to reach the bar by itself. Times are the caller's
// capture clock, in milliseconds.
class ClickFinder {
public:
    static constexpr double BackgroundMs = 150.0;
    static constexpr double UsualShare = 0.9;
    // 10 dB: a millisecond of white noise rarely reaches 4 dB over its mean.
    static constexpr double OverBackground = 10.0;
    // The bar is never lower than this RMS in the band (about -60 dBFS).
    static constexpr double MinLevel = 0.001;
    // Wide enough for a speaker and a microphone to move the click's
    // colour, narrow enough to leave out the mains and their harmonics.
    static constexpr double BandQ = 1.0;

    explicit ClickFinder(int sampleRate);

    // A click left for the output at sentMs; what is found is after it.
    void expect(double sentMs);
    // samples[0] was captured at timeMs.
    void feed(const float* samples, int n, double timeMs);

    // When the click's first edge was captured, once found.
    std::optional<double> foundMs() const { return m_foundMs; }
    int sampleRate() const { return m_rate; }

private:
    void fixBar();

    int m_rate;
    int m_window;
    std::optional<double> m_sentMs;
    std::optional<double> m_foundMs;
    std::optional<double> m_bar; // the power to reach, once the background is in
    // The band-pass, a biquad: its coefficients and the last two inputs and outputs.
    double m_b0 = 0.0, m_b2 = 0.0, m_a1 = 0.0, m_a2 = 0.0;
    double m_x1 = 0.0, m_x2 = 0.0, m_y1 = 0.0, m_y2 = 0.0;
    // The last millisecond's squared band samples and their times, in a ring.
    std::vector<std::pair<double, double>> m_recent;
    std::size_t m_recentNext = 0;
    double m_recentSum = 0.0;
    // Each millisecond of the background: its start and mean power in the band.
    std::vector<std::pair<double, double>> m_background;
    double m_slotSum = 0.0;
    int m_slotCount = 0;
};

} // namespace kelvaro
