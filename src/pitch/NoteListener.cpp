#include "pitch/NoteListener.h"

#include "pitch/PitchMath.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {

namespace {

// A frame is judged once most of it lies after the onset, so the sound
// before the pluck cannot decide the note.
constexpr int SettleHops = 2;

double toDb(double meanSquare) {
    if (meanSquare <= 0.0) {
        return NoteListener::SilenceDb;
    }
    return std::max(NoteListener::SilenceDb, 10.0 * std::log10(meanSquare));
}

} // namespace

NoteListener::NoteListener(int sampleRate)
    : m_detector(sampleRate), m_hop(m_detector.frameSize() / 4), m_levelSpan(m_hop),
      m_window(static_cast<std::size_t>(m_detector.frameSize()), 0.0f) {}

void NoteListener::setRange(int lowMidi, int highMidi) {
    m_lowMidi = std::min(lowMidi, highMidi);
    m_highMidi = std::max(lowMidi, highMidi);
    const PitchRange range = PitchRange::forNotes(m_lowMidi, m_highMidi);
    if (range != m_detector.range()) {
        const double clarity = m_detector.minClarity();
        m_detector = PitchDetector(sampleRate(), range);
        m_detector.setMinClarity(clarity);
        m_hop = m_detector.frameSize() / 4;
        m_window.assign(static_cast<std::size_t>(m_detector.frameSize()), 0.0f);
    }
    // A span shorter than a period of the lowest string sees the energy
    // swing with the phase of its wave, which would pass for new plucks.
    const int lowestPeriod = static_cast<int>(std::ceil(sampleRate() / midiToHz(m_lowMidi)));
    m_levelSpan = std::clamp(lowestPeriod, m_hop, m_detector.frameSize());
    reset();
}

void NoteListener::setThreshold(double dbfs) {
    m_thresholdDb = std::clamp(dbfs, SilenceDb, 0.0);
}

void NoteListener::ignoreUntil(std::int64_t timeMs) {
    m_ignoreUntilMs = timeMs;
}

void NoteListener::reset() {
    std::fill(m_window.begin(), m_window.end(), 0.0f);
    m_pendingInHop = 0;
    m_onsets.reset();
    m_steady.clear();
    m_levelDb = SilenceDb;
    m_gateOpen = false;
    m_current.reset();
    m_awaitingPitch = false;
    m_hopsSinceOnset = 0;
}

std::vector<HeardNote> NoteListener::feed(const float* samples, int n, std::int64_t timeMs) {
    std::vector<HeardNote> heard;
    const double msPerSample = 1000.0 / sampleRate();
    const std::size_t frame = m_window.size();
    const std::size_t hop = static_cast<std::size_t>(m_hop);
    int i = 0;
    while (i < n) {
        // The newest hop fills the tail of the window.
        const int take = std::min(n - i, m_hop - m_pendingInHop);
        std::copy(samples + i, samples + i + take,
                  m_window.begin() + static_cast<std::ptrdiff_t>(frame - hop) + m_pendingInHop);
        m_pendingInHop += take;
        i += take;
        if (m_pendingInHop == m_hop) {
            const double endMs = static_cast<double>(timeMs) + i * msPerSample;
            analyseHop(endMs - m_hop * msPerSample, endMs, heard);
            std::copy(m_window.begin() + static_cast<std::ptrdiff_t>(hop), m_window.end(),
                      m_window.begin());
            m_pendingInHop = 0;
        }
    }
    return heard;
}

void NoteListener::analyseHop(double hopStartMs, double hopEndMs, std::vector<HeardNote>& heard) {
    const float* newest =
        m_window.data() + (m_window.size() - static_cast<std::size_t>(m_levelSpan));
    double sum = 0.0;
    for (int j = 0; j < m_levelSpan; ++j) {
        sum += double(newest[j]) * newest[j];
    }
    const double meanSquare = sum / m_levelSpan;
    m_levelDb = toDb(meanSquare);
    m_gateOpen = m_levelDb >= m_thresholdDb - (m_gateOpen ? GateHysteresisDb : 0.0);
    // Behind the closed gate nothing starts: a pluck is heard as its rise
    // out of the gated quiet, which the tracker sees as a rise from nothing.
    const bool onset = m_onsets.addBlock(m_gateOpen ? meanSquare : 0.0);

    if (!m_gateOpen) {
        m_current.reset();
        m_steady.clear();
        m_awaitingPitch = false;
        return;
    }
    if (const auto estimate = m_detector.detect(m_window.data(), int(m_window.size()))) {
        m_current = TunerReading{estimate->hz, nearestMidi(estimate->hz),
                                 centsFromNearest(estimate->hz), estimate->clarity};
    } else {
        m_current.reset();
    }

    if (hopStartMs < double(m_ignoreUntilMs)) {
        m_awaitingPitch = false;
        m_steady.clear();
        return;
    }
    if (onset) {
        m_awaitingPitch = true;
        m_hopsSinceOnset = 0;
        m_onsetMs = hopStartMs;
        m_steady.clear();
    }
    if (!m_awaitingPitch) {
        return;
    }
    if (m_hopsSinceOnset++ < SettleHops) {
        return;
    }
    if (!m_current) {
        m_steady.clear();
        return;
    }
    if (m_steady.add(m_current->hz)) {
        // A pluck is judged once: a note off the instrument's strings (a
        // string tuned below the lowest, another instrument) is not answered,
        // nor is a harmonic of it found later in its decay.
        const double hz = m_steady.hz();
        const int midi = nearestMidi(hz);
        if (midi >= m_lowMidi && midi <= m_highMidi)
            heard.push_back(HeardNote{midi, centsFromNearest(hz), hz, std::llround(m_onsetMs),
                                      std::llround(hopEndMs)});
        m_awaitingPitch = false;
        m_steady.clear();
    }
}

} // namespace kelvaro
