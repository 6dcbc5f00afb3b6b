#include "audio/VoiceTuner.h"

#include "audio/KeyPitchMeter.h"
#include "audio/SoundfontVoice.h"

#include <algorithm>
#include <memory>

namespace kelvaro {

VoiceTuner::VoiceTuner(std::string fontPath, int sampleRate, Corrected corrected)
    : m_fontPath(std::move(fontPath)), m_sampleRate(sampleRate), m_corrected(std::move(corrected)),
      m_thread([this](const std::stop_token& stop) { run(stop); }) {}

// A key being measured takes milliseconds, and the thread stops between
// keys; only a font being loaded for it keeps it a moment longer.
VoiceTuner::~VoiceTuner() {
    m_thread.request_stop();
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void VoiceTuner::tune(SoundVoice instrument, int lowMidi, int highMidi) {
    lowMidi = std::max(lowMidi, 0);
    highMidi = std::min(highMidi, Keys - 1);
    if (lowMidi > highMidi)
        return;
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.push_front({instrument, lowMidi, highMidi});
    }
    m_wake.notify_all();
}

void VoiceTuner::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        Job job{};
        {
            std::unique_lock lock(m_mutex);
            if (!m_wake.wait(lock, stop, [this] { return !m_jobs.empty(); }))
                return;
            job = m_jobs.front();
            m_jobs.pop_front();
        }
        measure(job, stop);
    }
}

// The copy of the voice is loaded per instrument and let go once its keys
// are measured, so that it holds its samples' memory only while it works.
void VoiceTuner::measure(const Job& job, const std::stop_token& stop) {
    auto& measured = m_measured[static_cast<std::size_t>(job.instrument)];
    bool pending = false;
    for (int key = job.lowMidi; key <= job.highMidi; ++key)
        pending = pending || !measured.test(static_cast<std::size_t>(key));
    if (!pending)
        return;
    std::unique_ptr<SoundfontVoice> copy =
        SoundfontVoice::loadOne(m_fontPath, m_sampleRate, job.instrument);
    if (!copy)
        return;
    KeyPitchMeter meter(*copy);
    for (int key = job.lowMidi; key <= job.highMidi && !stop.stop_requested(); ++key) {
        if (measured.test(static_cast<std::size_t>(key)))
            continue;
        // A key without a steady pitch (a noise, a key the font leaves
        // silent) is left as the font has it, and not measured again.
        measured.set(static_cast<std::size_t>(key));
        if (const std::optional<KeyCorrection> correction = meter.correction(job.instrument, key))
            m_corrected(job.instrument, *correction);
    }
}

} // namespace kelvaro
