#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Measures the fundamental of a rendered note: a difference function finds
// the period roughly (the first deep dip, so a strong second harmonic does
// not pass for the note), then the normalised correlation at a lag of
// several periods pins it to a fraction of a sample. Normalising makes the
// string's decay between the two windows irrelevant.
class PeriodMeter {
public:
    // lowestHz: the lowest fundamental looked for; the coarse search
    // compares at least two of its periods. refineLag: the lag, in samples,
    // the period is finally pinned at.
    PeriodMeter(const std::vector<float>& signal, int sampleRate, double lowestHz = 50.0,
                int refineLag = 2400)
        : m_x(signal), m_sampleRate(sampleRate), m_refineLag(refineLag),
          m_maxLag(static_cast<int>(std::ceil(sampleRate / lowestHz))),
          m_coarseWindow(std::max(CoarseWindow, 2 * m_maxLag)) {}

    double frequency(std::size_t start) const {
        const int coarse = coarsePeriod(start);
        if (coarse <= 0)
            return 0.0;
        // The period is pinned at a lag of a few periods first, then at
        // many: a whole-sample coarse period, multiplied many times, could
        // otherwise land on a neighbouring multiple of a short period.
        double period = coarse;
        for (const int target : {4 * coarse, m_refineLag}) {
            const int periods = std::max(1, static_cast<int>(std::lround(target / period)));
            const double centre = periods * period;
            const int reach = std::max(1, static_cast<int>(period / 3.0));
            int best = static_cast<int>(std::lround(centre));
            for (int lag = best - reach; lag <= best + reach; ++lag) {
                if (correlation(start, lag) > correlation(start, best))
                    best = lag;
            }
            const double left = correlation(start, best - 1);
            const double mid = correlation(start, best);
            const double right = correlation(start, best + 1);
            const double bend = left - 2.0 * mid + right;
            const double offset = bend < 0.0 ? 0.5 * (left - right) / bend : 0.0;
            period = (best + offset) / periods;
        }
        return m_sampleRate / period;
    }

private:
    static constexpr int CoarseWindow = 2048;
    static constexpr int FineWindow = 4096;
    static constexpr double DipThreshold = 0.15;

    int coarsePeriod(std::size_t start) const {
        const int minLag = m_sampleRate / 1500;
        const int maxLag = m_maxLag;
        std::vector<double> normalised(static_cast<std::size_t>(maxLag) + 1, 1.0);
        double running = 0.0;
        for (int lag = 1; lag <= maxLag; ++lag) {
            double d = 0.0;
            for (int j = 0; j < m_coarseWindow; ++j) {
                const double diff = at(start + j) - at(start + j + lag);
                d += diff * diff;
            }
            running += d;
            normalised[lag] = running > 0.0 ? d * lag / running : 1.0;
        }
        for (int lag = minLag; lag < maxLag; ++lag) {
            if (normalised[lag] < DipThreshold) {
                while (lag + 1 < maxLag && normalised[lag + 1] < normalised[lag])
                    ++lag;
                return lag;
            }
        }
        return 0;
    }

    double correlation(std::size_t start, int lag) const {
        double xy = 0.0, xx = 0.0, yy = 0.0;
        for (int j = 0; j < FineWindow; ++j) {
            const double a = at(start + j);
            const double b = at(start + j + lag);
            xy += a * b;
            xx += a * a;
            yy += b * b;
        }
        return xx > 0.0 && yy > 0.0 ? xy / std::sqrt(xx * yy) : 0.0;
    }

    double at(std::size_t i) const { return i < m_x.size() ? m_x[i] : 0.0; }

    const std::vector<float>& m_x;
    int m_sampleRate;
    int m_refineLag;
    int m_maxLag;
    int m_coarseWindow;
};
