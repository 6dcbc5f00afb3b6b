#pragma once

#include "pitch/PitchEstimate.h"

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
    // The guitar range, from drop D to fret 24 of the high E string, with room
    // for a string tuned a little flat or sharp.
    static constexpr double MinHz = 65.0;
    static constexpr double MaxHz = 1500.0;

    // frameSize 0 picks frameSizeFor(sampleRate).
    explicit PitchDetector(int sampleRate, int frameSize = 0);
    ~PitchDetector();
    PitchDetector(PitchDetector&&) noexcept;
    PitchDetector& operator=(PitchDetector&&) noexcept;

    // About 40 ms, which holds almost three periods of the lowest note.
    static int frameSizeFor(int sampleRate);

    int sampleRate() const { return m_sampleRate; }
    int frameSize() const { return m_frameSize; }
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
    int m_frameSize = 0;
    double m_minClarity = 0.8;
    std::unique_ptr<Fft> m_fft;
    std::vector<double> m_nsdf;
};

} // namespace kelvaro
