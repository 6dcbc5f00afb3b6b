#include "pitch/ToneFrequency.h"

#include "pitch/PitchDetector.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

constexpr double FifthRatio = 1.4983070768766815; // 2^(7/12)
// The detector's lowest clarity for a tone: a voice's sustained note is far
// cleaner than a microphone's, and anything less is not worth tuning by.
constexpr double MinClarity = 0.9;

// Normalised by both stretches' energy, so that the note's decay between
// them leaves the peak where it is.
double correlation(const float* x, int n, int lag) {
    double xy = 0.0;
    double xx = 0.0;
    double yy = 0.0;
    for (int j = 0; j + lag < n; ++j) {
        const double a = x[j];
        const double b = x[j + lag];
        xy += a * b;
        xx += a * a;
        yy += b * b;
    }
    return xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
}

// The period seen at the lag of `periods` periods: the best whole lag near
// where the estimate puts it, then the parabola through it and its
// neighbours. An estimate over few periods can be some cents out (see
// below), so the search reaches ten cents either side, never as far as the
// neighbouring peaks a period away.
double refine(const float* x, int n, double period, int periods) {
    constexpr double TenCents = 0.0058;
    const double centre = periods * period;
    const int reach = std::clamp(2 + static_cast<int>(centre * TenCents), 1,
                                 std::max(1, static_cast<int>(period / 3.0)));
    int best = static_cast<int>(std::lround(centre));
    double bestValue = correlation(x, n, best);
    for (int lag = best - reach; lag <= best + reach; ++lag) {
        const double value = correlation(x, n, lag);
        if (value > bestValue) {
            best = lag;
            bestValue = value;
        }
    }
    const double left = correlation(x, n, best - 1);
    const double right = correlation(x, n, best + 1);
    const double bend = left - 2.0 * bestValue + right;
    const double offset = bend < 0.0 ? std::clamp(0.5 * (left - right) / bend, -0.5, 0.5) : 0.0;
    return (best + offset) / periods;
}

} // namespace

std::optional<double> toneFrequency(const float* samples, int n, int sampleRate, double nearHz) {
    if (sampleRate <= 0 || !(nearHz > 0.0) || nearHz * FifthRatio >= sampleRate / 4.0)
        return std::nullopt;
    PitchRange range;
    range.minHz = nearHz / FifthRatio;
    range.maxHz = nearHz * FifthRatio;
    // No octave check: the search is already narrower than an octave.
    range.octaveRescueMinHz = 1.0;
    range.octaveRescueMaxHz = 0.0;
    // The frame holds five periods of the lowest pitch searched for: four
    // to refine over and room to search beside them.
    if (n < 5 * sampleRate / range.minHz ||
        n < PitchDetector::frameSizeFor(sampleRate, range.minHz))
        return std::nullopt;
    PitchDetector detector(sampleRate, range, n);
    detector.setMinClarity(MinClarity);
    const std::optional<PitchEstimate> estimate = detector.detect(samples, n);
    if (!estimate)
        return std::nullopt;
    // Four periods first, then as many as half the frame holds: a period a
    // tenth of a sample out, multiplied a hundred times, would land on the
    // neighbouring peak of a short period. The long lag matters: a
    // sample's partials drift apart in phase, so its waveform changes
    // shape from period to period, and a lag of a few periods reads that
    // as a change of pitch (measured, FluidR3's electric G3 reads 5 cents
    // sharp at four periods where its partials lie 2 to 3 cents flat).
    double period = sampleRate / estimate->hz;
    period = refine(samples, n, period, 4);
    const int most = static_cast<int>(0.5 * n / period);
    if (most > 4)
        period = refine(samples, n, period, most);
    return sampleRate / period;
}

} // namespace kelvaro
