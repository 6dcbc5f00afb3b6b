#pragma once

#include "pitch/HeardNote.h"
#include "pitch/OnsetTracker.h"
#include "pitch/PitchDetector.h"
#include "pitch/SteadyPitch.h"
#include "pitch/TunerReading.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvaro {

// Turns a stream of mono samples into played notes, one answer per pluck:
// a note counts when it starts and then holds its pitch for a few frames,
// and nothing more is reported until the next onset. Sound quieter than the
// threshold is ignored, and so is everything before the time given to
// ignoreUntil (Kelvaro's own notes); a note still ringing when that window
// closes has had its answer already. The capture thread calls feed() with
// blocks of any size; nothing in feed() allocates unless a note is heard.
// One thread owns a listener: whoever shows level() and currentPitch()
// elsewhere takes copies from that thread.
class NoteListener {
public:
    static constexpr double DefaultThresholdDb = -45.0;
    static constexpr double SilenceDb = -120.0;
    // The gate closes only this far under the threshold, so a note hovering
    // at the threshold is not cut into several.
    static constexpr double GateHysteresisDb = 6.0;

    explicit NoteListener(int sampleRate);

    // The instrument's notes, lowest open string to highest fret: the
    // detector looks a little beyond them (a string tuned down is still
    // measured) and its frame grows for low strings; a note heard outside
    // them is no answer. Until set, the six-string guitar's range is looked
    // at and every note found is answered. Allocates; forgets the stream.
    void setRange(int lowMidi, int highMidi);
    int lowMidi() const { return m_lowMidi; }
    int highMidi() const { return m_highMidi; }
    bool hasRange() const { return m_lowMidi != INT_MIN; }

    int sampleRate() const { return m_detector.sampleRate(); }
    // Frames are analysed every hop samples, each over frameSize samples.
    int frameSize() const { return m_detector.frameSize(); }
    int hopSize() const { return m_hop; }

    // timeMs is the capture time of samples[0] on the caller's clock.
    std::vector<HeardNote> feed(const float* samples, int n, std::int64_t timeMs);

    // The noise gate, in dBFS of the RMS level: sound opens it at this level.
    void setThreshold(double dbfs);
    double threshold() const { return m_thresholdDb; }
    // The RMS level of the latest hop, or of the latest period of the lowest
    // string when that is longer, in dBFS (SilenceDb for digital silence).
    double level() const { return m_levelDb; }
    // The pitch of the latest frame, when there is one.
    std::optional<TunerReading> currentPitch() const { return m_current; }

    void ignoreUntil(std::int64_t timeMs);
    // Forgets the stream: the next feed starts from silence.
    void reset();

private:
    void analyseHop(double hopStartMs, double hopEndMs, std::vector<HeardNote>& heard);

    PitchDetector m_detector;
    int m_lowMidi = INT_MIN;
    int m_highMidi = INT_MAX;
    int m_hop = 0;
    int m_levelSpan = 0; // the newest samples the level and the onsets are measured over
    std::vector<float> m_window;
    int m_pendingInHop = 0;

    OnsetTracker m_onsets;
    SteadyPitch m_steady;
    double m_thresholdDb = DefaultThresholdDb;
    double m_levelDb = SilenceDb;
    bool m_gateOpen = false;
    std::optional<TunerReading> m_current;
    std::int64_t m_ignoreUntilMs = INT64_MIN;

    bool m_awaitingPitch = false;
    int m_hopsSinceOnset = 0;
    double m_onsetMs = 0.0;
};

} // namespace kelvaro
