#pragma once

#include <string>
#include <vector>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace kelvaro {

// Plays single notes of a General MIDI instrument into memory, without an
// audio device, as mono samples.
class SoundfontRenderer {
public:
    explicit SoundfontRenderer(int sampleRate);
    // The first of these soundfont files that loads.
    SoundfontRenderer(int sampleRate, const std::vector<std::string>& soundfonts);
    ~SoundfontRenderer();
    SoundfontRenderer(const SoundfontRenderer&) = delete;
    SoundfontRenderer& operator=(const SoundfontRenderer&) = delete;

    // Empty when no soundfont could be loaded.
    const std::string& soundfont() const { return m_soundfont; }

    // The key is held for holdSeconds of the totalSeconds rendered.
    std::vector<float> render(int program, int midi, double holdSeconds, double totalSeconds);

private:
    void write(std::vector<float>& out, std::size_t from, std::size_t to);

    int m_sampleRate;
    _fluid_hashtable_t* m_settings = nullptr;
    _fluid_synth_t* m_synth = nullptr;
    std::string m_soundfont;
};

} // namespace kelvaro
