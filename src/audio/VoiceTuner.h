#pragma once

#include "audio/KeyCorrection.h"
#include "audio/api/SoundVoice.h"

#include <array>
#include <bitset>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace kelvaro {

// Puts a soundfont's keys in tune: the samples of a font are recorded a few
// cents off here and there (a finger bass's lowest notes 7 cents sharp), so
// each key an instrument plays is measured once, on a thread of its own,
// through a copy of the voice, and its correction handed to the voice that
// plays. Neither the audio thread nor the program waits for it: a note
// played before its key is measured sounds as the font has it and is moved
// into tune as it rings once the correction arrives.
class VoiceTuner {
public:
    // Runs on the tuner's own thread: each key as it is measured.
    using Corrected = std::function<void(SoundVoice instrument, KeyCorrection correction)>;

    VoiceTuner(std::string fontPath, int sampleRate, Corrected corrected);
    ~VoiceTuner();

    VoiceTuner(const VoiceTuner&) = delete;
    VoiceTuner& operator=(const VoiceTuner&) = delete;

    // Measures the keys lowMidi..highMidi of the instrument's voice that
    // are not measured yet; the last asked for is measured first.
    void tune(SoundVoice instrument, int lowMidi, int highMidi);

private:
    struct Job {
        SoundVoice instrument;
        int lowMidi;
        int highMidi;
    };

    void run(const std::stop_token& stop);
    void measure(const Job& job, const std::stop_token& stop);

    static constexpr int Keys = 128;

    const std::string m_fontPath;
    const int m_sampleRate;
    const Corrected m_corrected;
    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Job> m_jobs;                      // guarded by m_mutex
    std::array<std::bitset<Keys>, 4> m_measured; // the tuner's thread only
    std::jthread m_thread;                       // last: it stops first
};

} // namespace kelvaro
