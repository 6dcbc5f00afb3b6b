#include "audio/SoundfontVoice.h"

#include "audio/SoundfontLocator.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {

constexpr std::array Instruments = {SoundVoice::Nylon, SoundVoice::Steel, SoundVoice::Electric,
                                    SoundVoice::Bass};
static_assert(Instruments.size() == 4, "a channel, and a tuning, per instrument");
constexpr int Velocity = 100;
// A plucked note is let go after this long; the font's own release then ends it.
constexpr double HoldSeconds = 2.5;
// The fonts are mastered for whole-orchestra mixes; one guitar note needs
// this much more to sit near the synthesised voice's level.
constexpr float MakeUpGain = 3.0f;
constexpr int MaxChunk = 1024;

int channelOf(SoundVoice instrument) {
    return static_cast<int>(std::find(Instruments.begin(), Instruments.end(), instrument) -
                            Instruments.begin());
}

} // namespace

std::unique_ptr<SoundfontVoice> SoundfontVoice::load(const std::string& path, int sampleRate) {
    return load(path, sampleRate, {Instruments.begin(), Instruments.end()});
}

std::unique_ptr<SoundfontVoice> SoundfontVoice::loadOne(const std::string& path, int sampleRate,
                                                        SoundVoice instrument) {
    return load(path, sampleRate, {instrument});
}

std::unique_ptr<SoundfontVoice> SoundfontVoice::load(const std::string& path, int sampleRate,
                                                     const std::vector<SoundVoice>& instruments) {
    // FluidSynth opens whatever is at the path and reads it to the end.
    if (!SoundfontLocator::isReadableFile(path))
        return nullptr;
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings)
        return nullptr;
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", 1.0);
    // Reverb and chorus would keep the stream awake long after the string
    // stops and cost most of the render time.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    fluid_settings_setint(settings, "synth.polyphony", 32);
    // Only the audio thread touches the synth, so its lock is dead weight.
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);
    // Loads the guitars' and the bass's samples instead of the whole font: a
    // tenth of the load time and memory.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);

    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth) {
        delete_fluid_settings(settings);
        return nullptr;
    }
    const int fontId = fluid_synth_sfload(synth, path.c_str(), 1);
    bool ok = fontId != FLUID_FAILED;
    for (SoundVoice instrument : instruments) {
        ok = ok && fluid_synth_program_select(synth, channelOf(instrument), fontId, 0,
                                              gmProgram(instrument)) == FLUID_OK;
    }
    if (!ok) {
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return nullptr;
    }
    return std::unique_ptr<SoundfontVoice>(new SoundfontVoice(settings, synth, path, sampleRate));
}

SoundfontVoice::SoundfontVoice(fluid_settings_t* settings, fluid_synth_t* synth, std::string path,
                               int sampleRate)
    : m_settings(settings), m_synth(synth), m_path(std::move(path)), m_sampleRate(sampleRate),
      m_left(MaxChunk), m_right(MaxChunk) {
    for (auto& tuning : m_tunings)
        for (int key = 0; key < Keys; ++key)
            tuning[static_cast<std::size_t>(key)] = 100.0 * key;
}

SoundfontVoice::~SoundfontVoice() {
    delete_fluid_synth(m_synth);
    delete_fluid_settings(m_settings);
}

void SoundfontVoice::setInstrument(SoundVoice instrument) {
    m_channel = channelOf(instrument);
}

// Each channel has a tuning of its own, numbered as the channel, so that
// correcting one instrument's key leaves the others' alone.
void SoundfontVoice::retune(SoundVoice instrument, const KeyCorrection& correction) {
    if (correction.key < 0 || correction.key >= Keys)
        return;
    const int channel = channelOf(instrument);
    auto& tuning = m_tunings[static_cast<std::size_t>(channel)];
    tuning[static_cast<std::size_t>(correction.key)] = 100.0 * correction.key + correction.cents;
    constexpr int TuningBank = 0;
    fluid_synth_activate_key_tuning(m_synth, TuningBank, channel, "in tune", tuning.data(), 1);
    fluid_synth_activate_tuning(m_synth, channel, TuningBank, channel, 1);
}

void SoundfontVoice::noteOn(int midiNote) {
    // A pending release of the same key would cut the new pluck short.
    std::erase_if(m_pending, [&](const PendingRelease& p) {
        return p.note == midiNote && p.channel == m_channel;
    });
    if (fluid_synth_noteon(m_synth, m_channel, midiNote, Velocity) != FLUID_OK)
        return;
    m_pending.push_back({m_channel, midiNote, static_cast<long>(HoldSeconds * m_sampleRate)});
}

void SoundfontVoice::silence() {
    m_pending.clear();
    fluid_synth_all_sounds_off(m_synth, -1);
}

void SoundfontVoice::releaseDue() {
    std::erase_if(m_pending, [&](const PendingRelease& p) {
        if (p.framesLeft > 0)
            return false;
        fluid_synth_noteoff(m_synth, p.channel, p.note);
        return true;
    });
}

void SoundfontVoice::render(float* out, int frames) {
    while (frames > 0) {
        releaseDue();
        long chunk = std::min(frames, MaxChunk);
        for (const PendingRelease& p : m_pending)
            chunk = std::min(chunk, p.framesLeft);
        const int n = static_cast<int>(chunk);
        fluid_synth_write_float(m_synth, n, m_left.data(), 0, 1, m_right.data(), 0, 1);
        for (int i = 0; i < n; ++i)
            out[i] = 0.5f * MakeUpGain * (m_left[i] + m_right[i]);
        for (PendingRelease& p : m_pending)
            p.framesLeft -= n;
        out += n;
        frames -= n;
    }
}

bool SoundfontVoice::sounding() const {
    return !m_pending.empty() || fluid_synth_get_active_voice_count(m_synth) > 0;
}

} // namespace kelvaro
