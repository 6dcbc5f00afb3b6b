/*
 * Drives a FluidSynth synthesizer by hand instead of through an audio driver: render sends the key
 * events, and write pulls as many samples as should pass between them. The constructor leaves
 * m_soundfont empty if nothing loads, and render then returns silence of the asked length without
 * touching the synth. The synth lives on from note to note, so render clears it at the end.
 */
#include "SoundfontRenderer.h"

#include <fluidsynth.h>

#include <filesystem>

namespace kelvaro {

namespace {

// Tried in this order; the first that loads is used.
const std::vector<std::string> ProgramSoundfonts = {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3",
                                                    "/usr/share/sounds/sf2/FluidR3_GM.sf2"};

} // namespace

SoundfontRenderer::SoundfontRenderer(int sampleRate)
    : SoundfontRenderer(sampleRate, ProgramSoundfonts) {}

SoundfontRenderer::SoundfontRenderer(int sampleRate, const std::vector<std::string>& soundfonts)
    : m_sampleRate(sampleRate) {
    // The soundfonts' own remarks would drown the figures.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    m_settings = new_fluid_settings();
    // The settings are filled in before the synth is created from them.
    fluid_settings_setnum(m_settings, "synth.sample-rate", sampleRate);
    // Dry notes: a room's reverb would be the same for every detector, and a
    // chorus detunes the note being measured.
    fluid_settings_setint(m_settings, "synth.reverb.active", 0);
    fluid_settings_setint(m_settings, "synth.chorus.active", 0);
    m_synth = new_fluid_synth(m_settings);
    for (const std::string& path : soundfonts) {
        if (m_synth && std::filesystem::exists(path) &&
            fluid_synth_sfload(m_synth, path.c_str(), 1) != FLUID_FAILED) {
            m_soundfont = path;
            break;
        }
    }
}

SoundfontRenderer::~SoundfontRenderer() {
    // The synth goes first, since it was built on the settings.
    if (m_synth) {
        delete_fluid_synth(m_synth);
    }
    delete_fluid_settings(m_settings);
}

void SoundfontRenderer::write(std::vector<float>& out, std::size_t from, std::size_t to) {
    std::vector<float> left(to - from);
    std::vector<float> right(to - from);
    fluid_synth_write_float(m_synth, int(to - from), left.data(), 0, 1, right.data(), 0, 1);
    for (std::size_t i = from; i < to; ++i) {
        // Averaging the two channels keeps the mono sample within their range.
        out[i] = 0.5f * (left[i - from] + right[i - from]);
    }
}

std::vector<float> SoundfontRenderer::render(int program, int midi, double holdSeconds,
                                             double totalSeconds) {
    std::vector<float> out(static_cast<std::size_t>(totalSeconds * m_sampleRate), 0.0f);
    if (m_soundfont.empty()) {
        return out;
    }
    fluid_synth_program_change(m_synth, 0, program);
    fluid_synth_noteon(m_synth, 0, midi, 100);
    // A hold longer than the total is cut to the total, and the second write then has no samples
    // to fill.
    const std::size_t release = std::min(out.size(), std::size_t(holdSeconds * m_sampleRate));
    write(out, 0, release);
    fluid_synth_noteoff(m_synth, 0, midi);
    write(out, release, out.size());
    // Nothing of this note may sound into the next.
    fluid_synth_all_sounds_off(m_synth, -1);
    // A fifth of a second, 8820 samples at 44100 Hz, is rendered and thrown away.
    std::vector<float> flush(std::size_t(m_sampleRate / 5));
    write(flush, 0, flush.size());
    return out;
}

} // namespace kelvaro
