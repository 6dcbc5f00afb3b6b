#include "pitch/PitchDetector.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kelvaro {

namespace {

// MPM's k: the first key maximum within this share of the highest one wins.
// Lower values pick octave-up harmonics of low notes, higher ones let noise
// push the choice to a sub-octave.
constexpr double KeyMaximumRatio = 0.9;
// When the fundamental of a low note is nearly gone (a wound string through a
// laptop microphone) and the octave above it dominates, the half period can
// still pass that test; the full period then correlates clearly better than
// the half. Higher notes keep their fundamental, and there a slightly better
// double period is more often a faint sub-octave in the instrument's body.
constexpr double OctaveMargin = 0.03;

int nextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) {
        p *= 2;
    }
    return p;
}

} // namespace

// The autocorrelation through a real FFT of twice the frame size, so the
// circular product never wraps into the lags we read.
struct PitchDetector::Fft {
    explicit Fft(int size)
        : size(size), forward(kiss_fftr_alloc(size, 0, nullptr, nullptr)),
          inverse(kiss_fftr_alloc(size, 1, nullptr, nullptr)), time(size), spectrum(size / 2 + 1) {
        if (!forward || !inverse) {
            throw std::runtime_error("kissfft: cannot allocate an FFT plan");
        }
    }
    ~Fft() {
        kiss_fftr_free(forward);
        kiss_fftr_free(inverse);
    }
    Fft(const Fft&) = delete;
    Fft& operator=(const Fft&) = delete;

    int size;
    kiss_fftr_cfg forward;
    kiss_fftr_cfg inverse;
    std::vector<kiss_fft_scalar> time;
    std::vector<kiss_fft_cpx> spectrum;
};

PitchDetector::PitchDetector(int sampleRate, int frameSize)
    : PitchDetector(sampleRate, PitchRange(), frameSize) {}

PitchDetector::PitchDetector(int sampleRate, const PitchRange& range, int frameSize)
    : m_sampleRate(sampleRate), m_range(range) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("PitchDetector: the sample rate must be positive");
    }
    if (!(range.minHz > 0.0) || !(range.maxHz > range.minHz)) {
        throw std::invalid_argument("PitchDetector: the range must be positive and not empty");
    }
    m_frameSize = frameSize > 0 ? frameSize : frameSizeFor(sampleRate, range.minHz);
    m_fft = std::make_unique<Fft>(nextPowerOfTwo(2 * m_frameSize));
    m_nsdf.resize(static_cast<std::size_t>(m_frameSize));
}

PitchDetector::~PitchDetector() = default;
PitchDetector::PitchDetector(PitchDetector&&) noexcept = default;
PitchDetector& PitchDetector::operator=(PitchDetector&&) noexcept = default;

// The guitar's frame is a power of two; a longer one is only rounded up to
// a multiple of four, the hop, so that a low range costs no more latency
// than its periods need.
int PitchDetector::frameSizeFor(int sampleRate, double minHz) {
    const int usual = nextPowerOfTwo(std::max(64, static_cast<int>(sampleRate * 0.04)));
    const int twoPeriods = static_cast<int>(std::ceil(2.0 * sampleRate / minHz / 4.0)) * 4;
    return std::max(usual, twoPeriods);
}

void PitchDetector::computeNsdf(const float* samples, int n) {
    Fft& fft = *m_fft;
    std::copy(samples, samples + n, fft.time.begin());
    std::fill(fft.time.begin() + n, fft.time.end(), 0.0f);
    kiss_fftr(fft.forward, fft.time.data(), fft.spectrum.data());
    for (kiss_fft_cpx& bin : fft.spectrum) {
        bin.r = bin.r * bin.r + bin.i * bin.i;
        bin.i = 0.0f;
    }
    kiss_fftri(fft.inverse, fft.spectrum.data(), fft.time.data());

    // m(tau) = sum of x[j]^2 + x[j+tau]^2 over the overlap, shrunk one
    // sample from each end per lag.
    double m = 0.0;
    for (int j = 0; j < n; ++j) {
        m += 2.0 * double(samples[j]) * samples[j];
    }
    const double scale = 1.0 / fft.size;
    for (int tau = 0; tau < n; ++tau) {
        if (tau > 0) {
            const double head = samples[tau - 1];
            const double tail = samples[n - tau];
            m -= head * head + tail * tail;
        }
        const double r = fft.time[static_cast<std::size_t>(tau)] * scale;
        m_nsdf[static_cast<std::size_t>(tau)] = m > 1e-12 ? 2.0 * r / m : 0.0;
    }
}

int PitchDetector::pickPeriod(int n) const {
    const int minLag = std::max(2, static_cast<int>(std::floor(m_sampleRate / m_range.maxHz)));
    const int maxLag = std::min(n - 2, static_cast<int>(std::ceil(m_sampleRate / m_range.minHz)));
    if (maxLag <= minLag) {
        return 0;
    }
    // Key maxima: the highest point of each positive lobe after the lobe
    // around lag zero.
    int tau = 1;
    while (tau < maxLag && m_nsdf[static_cast<std::size_t>(tau)] > 0.0) {
        ++tau;
    }
    int keyLags[64];
    int keyCount = 0;
    double highest = 0.0;
    int lobeBest = 0;
    for (; tau <= maxLag + 1 && keyCount < 64; ++tau) {
        const double v = m_nsdf[static_cast<std::size_t>(tau)];
        if (v > 0.0) {
            if (lobeBest == 0 || v > m_nsdf[static_cast<std::size_t>(lobeBest)]) {
                lobeBest = tau;
            }
        } else if (lobeBest != 0) {
            if (lobeBest >= minLag && lobeBest <= maxLag) {
                keyLags[keyCount++] = lobeBest;
                highest = std::max(highest, m_nsdf[static_cast<std::size_t>(lobeBest)]);
            }
            lobeBest = 0;
        }
    }
    // A lobe still rising at the end of the range is kept only if it peaked
    // inside it.
    if (lobeBest >= minLag && lobeBest <= maxLag && keyCount < 64) {
        keyLags[keyCount++] = lobeBest;
        highest = std::max(highest, m_nsdf[static_cast<std::size_t>(lobeBest)]);
    }
    int chosen = -1;
    for (int i = 0; i < keyCount && chosen < 0; ++i) {
        if (m_nsdf[static_cast<std::size_t>(keyLags[i])] >= KeyMaximumRatio * highest) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        return 0;
    }
    for (int i = chosen + 1; i < keyCount; ++i) {
        const int lag = keyLags[chosen];
        const int doubled = keyLags[i];
        const double doubledHz = m_sampleRate / double(doubled);
        if (doubledHz >= m_range.octaveRescueMinHz && doubledHz <= m_range.octaveRescueMaxHz &&
            std::abs(doubled - 2 * lag) <= std::max(2, lag / 20) &&
            m_nsdf[static_cast<std::size_t>(doubled)] >
                m_nsdf[static_cast<std::size_t>(lag)] + OctaveMargin) {
            chosen = i;
        }
    }
    return keyLags[chosen];
}

std::optional<PitchEstimate> PitchDetector::detect(const float* samples, int n) {
    n = std::min(n, m_frameSize);
    if (n < 4) {
        return std::nullopt;
    }
    computeNsdf(samples, n);
    const int tau = pickPeriod(n);
    if (tau <= 0) {
        return std::nullopt;
    }
    // The parabola through the peak and its neighbours gives the period
    // between samples, and a better peak height than the sample itself.
    const double left = m_nsdf[static_cast<std::size_t>(tau - 1)];
    const double mid = m_nsdf[static_cast<std::size_t>(tau)];
    const double right = m_nsdf[static_cast<std::size_t>(tau) + 1];
    const double curvature = left - 2.0 * mid + right;
    double shift = 0.0;
    double height = mid;
    if (curvature < 0.0) {
        shift = std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5);
        height = mid - 0.25 * (left - right) * shift;
    }
    if (height < m_minClarity) {
        return std::nullopt;
    }
    const double period = tau + shift;
    return PitchEstimate{m_sampleRate / period, std::min(height, 1.0)};
}

} // namespace kelvaro
