#pragma once

#include "pitch/PitchEstimate.h"
#include "pitch/PitchRange.h"

#include <memory>
#include <optional>
#include <vector>

namespace kelvaro {

// Finds the fundamental of one frame of a guitar note with McLeod's
// normalised square difference function. Low strings often carry a weak
// fundamental under strong harmonics, which pulls simple peak pickers an
// octave up; taking the first key maximum that comes close to the highest
// one keeps the true period without falling to sub-octaves.
class PitchDetector {
public:
    // frameSize 0 picks frameSizeFor(sampleRate, range.minHz).
    explicit PitchDetector(int sampleRate, int frameSize = 0);
    PitchDetector(int sampleRate, const PitchRange& range, int frameSize = 0);
    ~PitchDetector();
    PitchDetector(PitchDetector&&) noexcept;
    PitchDetector& operator=(PitchDetector&&) noexcept;

    // About 40 ms, which holds almost three periods of a guitar's lowest
    // note; longer for lower notes, so that a frame always holds two periods
    // of the lowest pitch looked for (about 80 ms for a 5-string bass).
    static int frameSizeFor(int sampleRate, double minHz = PitchRange().minHz);

    int sampleRate() const { return m_sampleRate; }
    int frameSize() const { return m_frameSize; }
    const PitchRange& range() const { return m_range; }
    // Below this clarity a frame has no pitch.
    void setMinClarity(double clarity) { m_minClarity = clarity; }
    double minClarity() const { return m_minClarity; }

    // n is at most frameSize(); a shorter frame is analysed as it is.
    std::optional<PitchEstimate> detect(const float* samples, int n);

private:
    void computeNsdf(const float* samples, int n);
    int pickPeriod(int n) const;

    struct Fft;
    int m_sampleRate = 0;
    PitchRange m_range;
    int m_frameSize = 0;
    double m_minClarity = 0.8;
    std::unique_ptr<Fft> m_fft;
    std::vector<double> m_nsdf;
};

} // namespace kelvaro
