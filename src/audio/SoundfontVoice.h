#pragma once

#include "audio/NoteRenderer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// FluidSynth's settings and synthesiser, declared by the tags its own header
// gives them (its names are typedefs, which cannot be declared ahead), so that
// users of this header need not see FluidSynth. The reserved names are the
// library's, not ours.
struct _fluid_hashtable_t; // NOLINT(bugprone-reserved-identifier)
struct _fluid_synth_t;     // NOLINT(bugprone-reserved-identifier)

namespace kelvaro {

// The sampled guitars and bass of a General MIDI soundfont, played by
// FluidSynth. Each instrument sits on a channel of its own so that all are
// loaded once and a change of instrument never loads samples on the audio
// thread.
class SoundfontVoice final : public NoteRenderer {
public:
    // Null when the file is missing, is not a regular file, or FluidSynth
    // cannot read it.
    static std::unique_ptr<SoundfontVoice> load(const std::string& path, int sampleRate);
    // The same voice with only one instrument's samples loaded: a copy to
    // measure that instrument's keys by, quick to load and small.
    static std::unique_ptr<SoundfontVoice> loadOne(const std::string& path, int sampleRate,
                                                   SoundVoice instrument);
    ~SoundfontVoice() override;

    SoundfontVoice(const SoundfontVoice&) = delete;
    SoundfontVoice& operator=(const SoundfontVoice&) = delete;

    int sampleRate() const override { return m_sampleRate; }
    void setInstrument(SoundVoice instrument) override;
    void retune(SoundVoice instrument, const KeyCorrection& correction) override;
    void noteOn(int midiNote) override;
    void silence() override;
    void render(float* out, int frames) override;
    bool sounding() const override;

    const std::string& path() const { return m_path; }

private:
    struct PendingRelease {
        int channel;
        int note;
        long framesLeft;
    };

    static constexpr int Keys = 128;
    static constexpr int Channels = 4;

    static std::unique_ptr<SoundfontVoice> load(const std::string& path, int sampleRate,
                                                const std::vector<SoundVoice>& instruments);
    SoundfontVoice(_fluid_hashtable_t* settings, _fluid_synth_t* synth, std::string path,
                   int sampleRate);
    void releaseDue();

    _fluid_hashtable_t* m_settings;
    _fluid_synth_t* m_synth;
    std::string m_path;
    int m_sampleRate;
    int m_channel = 0;
    std::vector<PendingRelease> m_pending;
    std::vector<float> m_left;
    std::vector<float> m_right;
    // Each channel's tuning, in cents of every key: equal temperament until
    // a key is corrected.
    std::array<std::array<double, Keys>, Channels> m_tunings{};
};

} // namespace kelvaro
